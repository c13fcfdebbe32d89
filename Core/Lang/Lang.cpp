#include "Core/Lang/Lang.h"

#include "Core/Base/Log.h"
#include "Core/Base/StringUtils.h"
#include "Core/File/FileManager.h"
#include "Core/File/XmlFile.h"

namespace lang {
namespace {

std::u16string WithLineBreaks(std::u16string text) {
    constexpr std::u16string_view kEscape = u"\\n";
    for (auto at = text.find(kEscape); at != std::u16string::npos; at = text.find(kEscape, at)) {
        text.replace(at, kEscape.size(), u"\n");
    }
    return text;
}

} // namespace

Lang::Lang() = default;

Lang::~Lang() = default;

std::vector<base::SingletoneBase*> Lang::GetDependencies() {
    return {&file::FileManager::Instance(), &base::MainLog::Instance()};
}

void Lang::Load(std::u16string_view path) {
    mDocument = std::make_unique<tinyxml2::XMLDocument>();
    if (Failed(file::LoadXml(path, *mDocument))) {
        Close();
    }
}

void Lang::Close() {
    mDocument.reset();
}

std::u16string Lang::Get(std::u16string_view section, std::u16string_view id) const {
    const tinyxml2::XMLElement* texts = tinyxml2::XMLConstHandle(mDocument.get())
                                            .FirstChildElement("Lang")
                                            .FirstChildElement(base::WideToString(section).c_str())
                                            .ToElement();
    const tinyxml2::XMLElement* text = file::FindChild(texts, nullptr, "id", base::WideToString(id));
    if (text == nullptr) {
        return mMissingText;
    }
    return text->NoChildren() ? u"" : WithLineBreaks(base::StringToWide(text->FirstChild()->Value()));
}

std::u16string GetText(std::u16string_view section, std::u16string_view id) {
    return Lang::Instance().Get(section, id);
}

} // namespace lang
