/*
 * Loads the pictures that the level buttons share and converts their places in the layout into
 * offsets from the button's centre. With the centre taken out, one set of pictures serves buttons
 * at any position. CreateLayer gives each button its own layer on the shared image, which must
 * therefore outlive the layer.
 */
#include "Game/Menus/LevelSelect/LevelButtonTemplate.h"

#include "Core/Gui/LayoutLayers.h"
#include "Game/Level/Layers/LayerFactory.h"

LFResultEnum ButtonPicture::Load(file::ImageContainer& layout, std::u16string_view name) {
    base::ImageInfo info;
    LF_TRY(gui::LoadImage(name, &layout, image, &info));
    const math::Rect rect = info.rect.ToFloat();
    offset = {rect.x, rect.y};
    return LFResultEnum::Ok;
}

LFResultEnum ButtonPicture::LoadRelative(file::ImageContainer& layout, std::u16string_view name,
                                         const math::Vector3& center) {
    LF_TRY(Load(layout, name));
    // A picture at x = 120 in a button centred at 150 gets the offset -30, and keeps that distance
    // wherever the button is placed.
    offset -= center;
    return LFResultEnum::Ok;
}

LFResultEnum ButtonPicture::CreateLayer(std::unique_ptr<layer::ImageLayer>& layer) const {
    LF_TRY(ResultOf(image != nullptr));
    layer = std::make_unique<layer::ImageLayer>(image.get());
    layer->SetPosition(offset);
    return LFResultEnum::Ok;
}

LFResultEnum LevelButtonTemplate::Load(file::ImageContainer& layout) {
    base::ImageInfo face;
    // The centre comes from the normal face and must be known before the pictures load, as each
    // subtracts it.
    LF_TRY(LayerFactory::FindLayer(layout, u"level/in", face));
    center = LayerFactory::WholeCenter(face.rect);

    const std::pair<ButtonPicture*, std::u16string_view> pictures[] = {
        {&normal, u"level/in"},      {&highlighted, u"level/ac"}, {&shadow, u"level/sh"},
        {&locked, u"level/locked"},  {&lock, u"level/lock"},      {&starBack, u"level/star_back"},
        {&stars[0], u"level/star1"}, {&stars[1], u"level/star2"}, {&stars[2], u"level/star3"},
    };
    for (const auto& [picture, name] : pictures) {
        LF_TRY(picture->LoadRelative(layout, name, center));
    }
    return LFResultEnum::Ok;
}
