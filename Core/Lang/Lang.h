#pragma once

#include "Core/Base/Singletone.h"

#include <memory>
#include <string>

namespace tinyxml2 {
class XMLDocument;
}

namespace lang {

/// The displayed texts by section and id. A backslash and an 'n' in a text stand for a line break.
class Lang final : public base::Singletone<Lang> {
public:
    Lang();
    ~Lang() override;

    std::vector<SingletoneBase*> GetDependencies() override;

    /// Replaces the table. A missing or malformed file is logged and leaves it empty.
    void Load(std::u16string_view path);
    void Close();

    std::u16string Get(std::u16string_view section, std::u16string_view id) const;
    /// What Get gives for a text that the table lacks.
    void SetMissingText(std::u16string_view text) { mMissingText = text; }

private:
    std::unique_ptr<tinyxml2::XMLDocument> mDocument;
    std::u16string mMissingText = u"???";
};

std::u16string GetText(std::u16string_view section, std::u16string_view id);

} // namespace lang
