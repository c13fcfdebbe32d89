#pragma once

#include "Core/Base/Singletone.h"
#include "Core/Widget/Effects/DialogEffectsData.h"

#include <map>
#include <string>

namespace widget {

/// Knows which effects each dialog has, by the dialog's name:
///
///     <DialogEffects>
///         <Data><Anim name="drop" show_anim_data="data/scene/in.scn" hide_anim_data="data/scene/out.scn"/></Data>
///         <Dialogs><Options effects="drop"/></Dialogs>
///     </DialogEffects>
class DialogEffectsManager : public base::Singletone<DialogEffectsManager> {
public:
    DialogEffectsManager();

    /// Stops at the first fault, keeping what it has read.
    LFResultEnum Load(const tinyxml2::XMLElement& element);

    /// A dialog that is not listed gets none, and that is no failure.
    LFResultEnum GetEffects(Dialog& dialog, std::unique_ptr<DialogEffects>& effects) const;

private:
    LFResultEnum LoadData(const tinyxml2::XMLElement& element);
    LFResultEnum LoadDialog(const tinyxml2::XMLElement& element);

    std::map<std::string, std::unique_ptr<DialogEffectsDataCreatorBase>> mCreatorsByKind;
    std::map<std::string, std::unique_ptr<DialogEffectsData>> mDataByName;
    std::map<std::string, std::string> mDataNameByDialog;
};

} // namespace widget
