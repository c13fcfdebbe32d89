/*
 * Reads the names of a show and a hide scene from one XML entry and makes effects from them on
 * demand. Each CreateEffects call builds a new DialogAnimEffects, whose Init comes back to
 * FetchScenes for handles of its own.
 */
#include "Core/Widget/Effects/DialogAnimEffectsData.h"

#include "Core/Base/Log.h"
#include "Core/Base/StringUtils.h"
#include "Core/Render/Render.h"
#include "Core/Resource/ResourceManager.h"
#include "Core/Widget/Effects/DialogAnimEffects.h"
#include "Core/Widget/Effects/DialogEffectsManager.h"

#include <tinyxml2.h>

namespace widget {
namespace {

LFResultEnum ReadSceneName(const tinyxml2::XMLElement& element, const char* attribute, std::u16string& name) {
    const char* text = element.Attribute(attribute);
    if (text == nullptr) {
        LF_LOG(u"DialogEffects, line %d: the attribute '%s' is missing\n") % element.GetLineNum() %
            std::string_view(attribute);
        return LFResultEnum::Failure;
    }
    name = base::StringToWide(text);
    return LFResultEnum::Ok;
}

} // namespace

LFResultEnum DialogAnimEffectsData::Load(const tinyxml2::XMLElement& element) {
    LF_TRY(ReadSceneName(element, "show_anim_data", mShowSceneName));
    LF_TRY(ReadSceneName(element, "hide_anim_data", mHideSceneName));
    if (element.Attribute("preload") == nullptr) {
        return LFResultEnum::Ok;
    }
    // The effects manager keeps this object, and so the scenes, until the program ends.
    base::SingletoneBase::AddDependency(DialogEffectsManager::Instance(), resource::ResourceManager::Instance());
    // These handles keep the scenes loaded between dialogs, so later FetchScenes calls find them
    // ready.
    return FetchScenes(mPreloaded);
}

LFResultEnum DialogAnimEffectsData::FetchScenes(Scenes& scenes) const {
    LF_TRY(animation::LoadScene(mShowSceneName, render::Render::Current(), scenes.show));
    // When the hide scene fails to load, the show handle is already filled.
    return animation::LoadScene(mHideSceneName, render::Render::Current(), scenes.hide);
}

LFResultEnum DialogAnimEffectsData::CreateEffects(Dialog& dialog, std::unique_ptr<DialogEffects>& effects) const {
    auto created = std::make_unique<DialogAnimEffects>();
    // The result is handed over only after Init succeeds; on failure the new object is deleted and
    // the caller's pointer stays as it was.
    LF_TRY(created->Init(dialog, *this));
    effects = std::move(created);
    return LFResultEnum::Ok;
}

} // namespace widget
