/*
 * Renders an SVG drawing without its previews over its view box and saves it as a PNG.
 */
#include "Tools/Baker/Commands/Commands.h"
#include "Tools/Baker/Svg/SvgDocument.h"

namespace baker {

void BakePicture(const Job& job) {
    SvgDocument document(job.source);
    document.DropPreviews();
    Bitmap picture = document.Whole().Render(document.ViewBox(), document.Scale());
    picture.BleedColour();
    picture.SavePng(job.output);
}

} // namespace baker
