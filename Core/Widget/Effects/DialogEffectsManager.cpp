/*
 * Reads the effects configuration into two maps, dialog name to effects name and effects name to
 * data, and follows both to make a dialog's effects. An entry's element name picks the creator of
 * its data, so a new kind has to be registered in the constructor. A dialog that asks before Load
 * has run gets no effects.
 */
#include "Core/Widget/Effects/DialogEffectsManager.h"

#include "Core/Base/Log.h"
#include "Core/Widget/Dialog.h"
#include "Core/Widget/Effects/DialogAnimEffectsData.h"
#include "Core/Widget/Effects/DialogEffects.h"

#include <tinyxml2.h>

namespace widget {
namespace {

using tinyxml2::XMLElement;

// Null for a missing or empty section, so the loops in Load simply do not run. Only the first
// section of a given name is read.
const XMLElement* FirstEntry(const XMLElement& element, const char* section) {
    const XMLElement* found = element.FirstChildElement(section);
    return found != nullptr ? found->FirstChildElement() : nullptr;
}

LFResultEnum Refuse(const XMLElement& element, std::u16string_view reason) {
    LF_LOG(u"DialogEffects, line %d: '%s' %s\n") % element.GetLineNum() % std::string_view(element.Name()) % reason;
    return LFResultEnum::Failure;
}

} // namespace

DialogEffectsManager::DialogEffectsManager() {
    mCreatorsByKind.emplace("Anim", std::make_unique<DialogEffectsDataCreator<DialogAnimEffectsData>>());
}

LFResultEnum DialogEffectsManager::Load(const XMLElement& element) {
    for (const XMLElement* data = FirstEntry(element, "Data"); data != nullptr; data = data->NextSiblingElement()) {
        LF_TRY(LoadData(*data));
    }
    for (const XMLElement* dialog = FirstEntry(element, "Dialogs"); dialog != nullptr;
         dialog = dialog->NextSiblingElement()) {
        LF_TRY(LoadDialog(*dialog));
    }
    return LFResultEnum::Ok;
}

LFResultEnum DialogEffectsManager::LoadData(const XMLElement& element) {
    const auto creator = mCreatorsByKind.find(element.Name());
    if (creator == mCreatorsByKind.end()) {
        return Refuse(element, u"is no kind of effect");
    }
    const char* name = element.Attribute("name");
    if (name == nullptr) {
        return Refuse(element, u"lacks the attribute 'name'");
    }
    std::unique_ptr<DialogEffectsData> data = creator->second->Create();
    LF_TRY(data->Load(element));
    // A duplicate name leaves the earlier entry in place.
    if (!mDataByName.emplace(name, std::move(data)).second) {
        return Refuse(element, u"has a name that is taken");
    }
    return LFResultEnum::Ok;
}

LFResultEnum DialogEffectsManager::LoadDialog(const XMLElement& element) {
    const char* dataName = element.Attribute("effects");
    if (dataName == nullptr) {
        return Refuse(element, u"lacks the attribute 'effects'");
    }
    // The effects name is not checked against the data here; an undefined one fails in GetEffects,
    // when the dialog asks.
    if (!mDataNameByDialog.emplace(element.Name(), dataName).second) {
        return Refuse(element, u"is listed twice");
    }
    return LFResultEnum::Ok;
}

// In the header's example, a dialog named Options leads to "drop", and "drop" to the Anim data
// that creates the effects.
LFResultEnum DialogEffectsManager::GetEffects(Dialog& dialog, std::unique_ptr<DialogEffects>& effects) const {
    // Cleared first, so that an unlisted dialog yields null, on which Dialog::SetEffects calls
    // OnShown directly.
    effects.reset();
    const auto dataName = mDataNameByDialog.find(dialog.GetName());
    if (dataName == mDataNameByDialog.end()) {
        return LFResultEnum::Ok;
    }
    const auto data = mDataByName.find(dataName->second);
    if (data == mDataByName.end()) {
        LF_LOG(u"The effects '%s' of the dialog '%s' are not defined\n") % dataName->second % dialog.GetName();
        return LFResultEnum::Failure;
    }
    return data->second->CreateEffects(dialog, effects);
}

} // namespace widget
