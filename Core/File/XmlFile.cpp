/*
 * Turns a stream or a container's file into an XML document and logs what went wrong. The
 * functions form a chain: a path alone goes to the file manager, whose stream ReadXml then parses.
 */
#include "Core/File/XmlFile.h"

#include "Core/Base/Log.h"
#include "Core/File/FileManager.h"
#include "Core/File/Path.h"

namespace file {

LFResultEnum ReadXml(base::Stream& stream, std::u16string_view name, tinyxml2::XMLDocument& document) {
    // Cleared before reading, so that a failed read does not leave the previous content behind.
    document.Clear();
    const auto text = base::ReadAll(stream);
    if (!text) {
        LF_LOG(u"Cannot read '%s'\n") % name;
        return LFResultEnum::Failure;
    }
    if (document.Parse(text->data(), text->size()) != tinyxml2::XML_SUCCESS) {
        LF_LOG(u"'%s' is not well-formed XML: %s in line %d\n") % name % document.ErrorName() % document.ErrorLineNum();
        return LFResultEnum::Failure;
    }
    return LFResultEnum::Ok;
}

LFResultEnum LoadXml(Container& container, std::u16string_view path, tinyxml2::XMLDocument& document) {
    const std::u16string name = Join(container.GetRootPath(), path);
    const auto stream = container.OpenFile(path);
    if (!stream) {
        // ReadXml is not reached on this path, so the document has to be emptied here.
        document.Clear();
        LF_LOG(u"Cannot open '%s'\n") % name;
        return LFResultEnum::Failure;
    }
    return ReadXml(*stream, name, document);
}

LFResultEnum LoadXml(std::u16string_view path, tinyxml2::XMLDocument& document) {
    return LoadXml(FileManager::Instance(), path, document);
}

} // namespace file
