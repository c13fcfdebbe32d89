/*
 * Turns descriptors into solid, gradient and pattern fills. The Read functions put an empty fill
 * into the layer's data, and ReadFill then parses the descriptor and picks the GetFill overload by
 * the fill's type. GetGradient and the two public GetFill overloads also work on a descriptor that
 * is already parsed, such as that of an effect.
 */
#include "PsdReader/Blocks/Fills.h"

namespace psd {
namespace {

constexpr int kFullScalePercent = 100;

template <typename Stop>
Stop& AddStop(const Descriptor& from, std::vector<Stop>& stops) {
    // The reference holds until the next stop is added, since the vector may then move its
    // elements. Callers finish one stop before adding another.
    Stop& stop = stops.emplace_back();
    from.Get("Lctn", stop.location);
    from.Get("Mdpn", stop.midpoint);
    return stop;
}

void GetFill(const Descriptor& from, SolidFill& fill) {
    from.GetColor("Clr ", fill.color);
}

template <typename Fill>
Status ReadFill(Context& context, Fill& fill, Status badVersion) {
    const std::optional<Descriptor> descriptor = ReadDescriptor(context);
    if (!descriptor) {
        // The caller has already emplaced the fill, so `data` holds one without the descriptor's
        // values on this path.
        return badVersion;
    }
    GetFill(*descriptor, fill);
    return Status::Ok;
}

} // namespace

Status ReadSolidFill(Context& context, ItemData& data) {
    return ReadFill(context, data.emplace<SolidFill>(), Status::BadSolidFillVersion);
}

Status ReadGradientFill(Context& context, ItemData& data) {
    GradientFill& fill = data.emplace<GradientFill>();
    // Set before reading, because a missing child leaves the value alone. These defaults belong to
    // fill layers; GetFill does not set them for effects.
    fill.align = true;
    fill.scale = kFullScalePercent;
    return ReadFill(context, fill, Status::BadGradientFillVersion);
}

Status ReadPatternFill(Context& context, ItemData& data) {
    return ReadFill(context, data.emplace<PatternFill>(), Status::BadPatternFillVersion);
}

void GetGradient(const Descriptor& from, Gradient& gradient) {
    const Descriptor* source = from.Find("Grad");
    if (source == nullptr) {
        return;
    }
    // Stops are appended below, so old ones must go first. This waits until a gradient is found,
    // so that a missing one leaves the output untouched.
    gradient = {};
    source->Get("Nm  ", gradient.name);
    source->Get("Intr", gradient.interpolation);
    for (const Descriptor& entry : source->List("Clrs")) {
        ColorStop& stop = AddStop(entry, gradient.colorStops);
        entry.GetColor("Clr ", stop.color);
        entry.Get("Type", stop.type, {"FrgC", "BckC", "UsrS"});
    }
    for (const Descriptor& entry : source->List("Trns")) {
        entry.Get("Opct", AddStop(entry, gradient.transparencyStops).opacity);
    }
}

void GetFill(const Descriptor& from, GradientFill& fill) {
    GetGradient(from, fill.gradient);
    from.Get("Type", fill.type, {"Lnr ", "Rdl ", "Angl", "Rflc", "Dmnd"});
    from.Get("Angl", fill.angle);
    from.Get("Scl ", fill.scale);
    from.Get("Algn", fill.align);
    from.Get("Rvrs", fill.reverse);
    from.Get("Dthr", fill.dither);
    from.Get("Ofst", fill.offset);
}

void GetFill(const Descriptor& from, PatternFill& fill) {
    // Name and ID sit in a nested object, while the settings below are children of `from` itself.
    if (const Descriptor* pattern = from.Find("Ptrn")) {
        pattern->Get("Nm  ", fill.name);
        pattern->Get("Idnt", fill.id);
    }
    from.Get("Scl ", fill.scale);
    from.Get("Algn", fill.align);
    from.Get("Lnkd", fill.linked);
    from.Get("phase", fill.phase);
}

} // namespace psd
