/*
 * Turns the UTF-8 text of a field into a typed value. The getters with a fallback pass a converter
 * to GetOr, which asks the derived class's FieldText for the text. The overloads that return a
 * result call those getters with the value's present content as the fallback, then look the field
 * up again through HasField to decide success.
 */
#include "Core/Data/GameData.h"

#include "Core/Base/StringUtils.h"

namespace data {

template <typename T, typename Convert>
T GameDataRecord::GetOr(std::u16string_view name, T fallback, bool* found, Convert convert) const {
    // A field that is present but empty counts as found and goes to the converter, not to the
    // fallback.
    const auto text = FieldText(name);
    if (found != nullptr) {
        *found = text.has_value();
    }
    return text ? static_cast<T>(convert(*text)) : fallback;
}

bool GameDataRecord::GetBool(std::u16string_view name, bool fallback, bool* found) const {
    return GetOr(name, fallback, found, base::StringToBool);
}

int GameDataRecord::GetInt(std::u16string_view name, int fallback, bool* found) const {
    return GetOr(name, fallback, found, base::StringToInt);
}

unsigned GameDataRecord::GetUInt(std::u16string_view name, unsigned fallback, bool* found) const {
    return GetOr(name, fallback, found, base::StringToInt);
}

float GameDataRecord::GetFloat(std::u16string_view name, float fallback, bool* found) const {
    return GetOr(name, fallback, found, base::StringToFloat);
}

std::u16string GameDataRecord::GetString(std::u16string_view name, std::u16string_view fallback, bool* found) const {
    // The fallback is copied into a string of its own, so the overload below can pass *value and
    // then assign the result to it.
    return GetOr(name, std::u16string(fallback), found, [](std::string_view text) { return base::StringToWide(text); });
}

LFResultEnum GameDataRecord::GetBool(std::u16string_view name, bool* value) const {
    *value = GetBool(name, *value);
    return ResultOf(HasField(name));
}

LFResultEnum GameDataRecord::GetInt(std::u16string_view name, int* value) const {
    *value = GetInt(name, *value);
    return ResultOf(HasField(name));
}

LFResultEnum GameDataRecord::GetUInt(std::u16string_view name, unsigned* value) const {
    *value = GetUInt(name, *value);
    return ResultOf(HasField(name));
}

LFResultEnum GameDataRecord::GetFloat(std::u16string_view name, float* value) const {
    *value = GetFloat(name, *value);
    return ResultOf(HasField(name));
}

LFResultEnum GameDataRecord::GetString(std::u16string_view name, std::u16string* value) const {
    *value = GetString(name, *value);
    return ResultOf(HasField(name));
}

} // namespace data
