/*
 * Reads a tree of typed values from the cursor and looks values up in it by key. ReadDescriptor
 * checks a version and hands the root object to Parser, whose ReadValue and ReadChild call each
 * other down the tree. Trouble on the way is kept in two flags and in the cursor's damaged state,
 * which Parse settles at the end. The finished tree no longer needs the cursor; Find is the base
 * of the lookups by key.
 */
#include "PsdReader/Blocks/Descriptor.h"

#include <algorithm>

namespace psd {
namespace {

constexpr std::uint32_t kDescriptorVersion = 16;
/// Real styles nest about six deep.
constexpr int kMaxDepth = 32;
constexpr int kCodeBytes = 4;

class Parser {
public:
    explicit Parser(Context& context) : mContext(context) {}

    Descriptor Parse(std::uint32_t type) {
        const bool wasDamaged = mContext.cursor.IsDamaged();
        Descriptor value = ReadValue(type, 0);
        // A value of an unknown type has an unknown length, so nonsense behind it is not the file's fault.
        if (mMetUnknownType || mTooDeep) {
            // Drops damage that arose behind an unknown type, but keeps damage from before this
            // call. Too deep a tree counts as damage even if no read has failed.
            mContext.cursor.SetDamaged(wasDamaged || mTooDeep);
        }
        return value;
    }

private:
    /// A length and that many characters, or a zero and a four-character code.
    std::string ReadId() {
        const std::uint32_t length = PsdReader_ReadU32(mContext);
        return ReadString(mContext, length != 0 ? length : kCodeBytes);
    }

    void SkipClass() {
        ReadUnicodeString(mContext);
        ReadId();
    }

    /// Calls `readEntry` as often as a count says, while there is something to read.
    template <typename ReadEntry>
    void ReadEntries(ReadEntry readEntry) {
        Cursor& cursor = mContext.cursor;
        // Entries return no status, so the loop looks at mTooDeep and the cursor before the next
        // one. An unknown type alone does not stop it.
        for (std::uint32_t left = PsdReader_ReadU32(mContext); left > 0 && !mTooDeep && !cursor.IsDamaged(); --left) {
            if (cursor.CheckCount(left, kCodeBytes) > 0) {
                readEntry();
            }
        }
    }

    void SkipReferenceEntry() {
        const std::uint32_t form = PsdReader_ReadU32(mContext);
        // These two forms have no class in front of their number, so they must be handled before
        // SkipClass.
        if (form == Key("Idnt") || form == Key("indx")) {
            PsdReader_ReadU32(mContext);
            return;
        }
        SkipClass();
        switch (form) {
        case Key("Enmr"):
            ReadId();
            // The enumeration's type was read here; the next case reads its value.
            [[fallthrough]];
        case Key("prop"):
            ReadId();
            break;
        case Key("rele"):
            PsdReader_ReadU32(mContext);
            break;
        case Key("name"):
            ReadUnicodeString(mContext);
            break;
        case Key("Clss"):
            break;
        default:
            mMetUnknownType = true;
        }
    }

    void ReadChild(Descriptor& parent, std::string key, int depth) {
        // `depth` is that of the parent. The root has depth 0, so values down to depth 32 are read
        // and a child of one at 32 is refused, which bounds the recursion.
        if (depth == kMaxDepth) {
            mTooDeep = true;
            return;
        }
        parent.children.push_back(ReadValue(PsdReader_ReadU32(mContext), depth + 1));
        parent.children.back().key = std::move(key);
    }

    Descriptor ReadValue(std::uint32_t type, int depth) {
        Descriptor value;
        switch (type) {
        case Key("bool"):
            value.number = PsdReader_ReadU8(mContext);
            break;
        case Key("long"):
            value.number = ReadI32(mContext);
            break;
        case Key("UntF"):
            // The unit is dropped: a percentage and a length both arrive as a bare number.
            PsdReader_Skip(mContext, kCodeBytes);
            [[fallthrough]];
        case Key("doub"):
            value.number = PsdReader_ReadDouble(mContext);
            break;
        case Key("TEXT"):
            value.text = ReadUnicodeString(mContext);
            break;
        case Key("enum"):
            // The first ID names the enumeration and is dropped; lookups compare the second.
            ReadId();
            value.enumerator = ReadId();
            break;
        case Key("type"):
        case Key("GlbC"):
            SkipClass();
            break;
        case Key("alis"):
            ReadString(mContext, PsdReader_ReadU32(mContext));
            break;
        case Key("Objc"):
        case Key("GlbO"):
            SkipClass();
            // The key stands before the type. ReadId runs as an argument, hence before ReadChild
            // reads the type code.
            ReadEntries([&] { ReadChild(value, ReadId(), depth); });
            break;
        case Key("VlLs"):
            ReadEntries([&] { ReadChild(value, {}, depth); });
            break;
        case Key("obj "):
            // A reference is read just to get past it and leaves an empty value.
            ReadEntries([&] { SkipReferenceEntry(); });
            break;
        default:
            // Not set on a damaged cursor: a type code read past the end would otherwise pass for
            // an unknown type, and Parse would clear the damage.
            mMetUnknownType = mMetUnknownType || !mContext.cursor.IsDamaged();
        }
        return value;
    }

    Context& mContext;
    bool mMetUnknownType = false;
    bool mTooDeep = false;
};

} // namespace

const Descriptor* Descriptor::Find(std::string_view childKey) const {
    // Searches from the back, so the last of several children with one key wins. The pointer leads
    // into `children` and holds until that vector changes.
    const auto found = std::find_if(children.rbegin(), children.rend(),
                                    [&](const Descriptor& child) { return child.key == childKey; });
    return found != children.rend() ? &*found : nullptr;
}

std::span<const Descriptor> Descriptor::List(std::string_view childKey) const {
    const Descriptor* child = Find(childKey);
    return child != nullptr ? child->children : std::span<const Descriptor>();
}

void Descriptor::Get(std::string_view childKey, bool& value) const {
    if (const Descriptor* child = Find(childKey)) {
        // The tree does not record a value's type, so a child without a number, such as a text,
        // gives false here rather than keeping the default.
        value = child->number != 0;
    }
}

void Descriptor::Get(std::string_view childKey, int& value) const {
    if (const Descriptor* child = Find(childKey)) {
        value = Truncate(child->number);
    }
}

void Descriptor::Get(std::string_view childKey, std::u16string& value) const {
    if (const Descriptor* child = Find(childKey)) {
        value = child->text;
    }
}

void Descriptor::Get(std::string_view childKey, Point& value) const {
    if (const Descriptor* child = Find(childKey)) {
        child->Get("Hrzn", value.x);
        child->Get("Vrtc", value.y);
    }
}

void Descriptor::GetColor(std::string_view childKey, Argb& value) const {
    // Takes the first three children by position, whatever their keys. With fewer the colour stays
    // as it was.
    if (const std::span<const Descriptor> rgb = List(childKey); rgb.size() >= 3) {
        value = MakeArgb(TruncateToByte(rgb[0].number), TruncateToByte(rgb[1].number), TruncateToByte(rgb[2].number));
    }
}

int Descriptor::IndexAmong(std::initializer_list<std::string_view> names) const {
    // Among "SfBL", "PrBL" and "Slmt", "PrBL" gives 1, while "SfBL" and an unlisted name both give
    // 0.
    const auto found = std::find(names.begin(), names.end(), enumerator);
    return found != names.end() ? static_cast<int>(found - names.begin()) : 0;
}

std::optional<Descriptor> ReadDescriptor(Context& context) {
    if (PsdReader_ReadU32(context) != kDescriptorVersion) {
        return std::nullopt;
    }
    // The root has no type code in front of it, so its type is supplied here.
    return Parser(context).Parse(Key("Objc"));
}

} // namespace psd

void PsdReader_SkipDescriptorValue(std::uint32_t type, PsdReader_Context& context) {
    // The length of a value shows only when it is parsed, so the tree is built and thrown away.
    // The caller has already read the type code.
    psd::Parser(context).Parse(type);
}
