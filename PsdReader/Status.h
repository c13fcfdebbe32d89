#pragma once

/// How a load or one of its steps ended. The numbers appear in logs.
enum class [[nodiscard]] PsdReader_Status : int{
    Ok = 0,
    NoContext = -1,
    CannotOpen = -2,
    BadState = -3,
    OutOfMemory = -4,
    /// The file holds less than one of its lengths, counts or picture sizes calls for.
    ShortData = -5,
    BadStateInHeader = -10,
    BadStateInColorModeData = -11,
    BadStateInImageResources = -12,
    BadStateInLayers = -13,
    BadStateInMergedImage = -14,
    UnsupportedColorSpace = -15,
    UnsupportedDepth = -18,
    UnsupportedColorMode = -19,
    UnsupportedCompression = -20,
    NoBlendingRanges = -56,
    InflateFailed = -101,
    BadFileSignature = -200,
    BadFileVersion = -201,
    BadResourceSignature = -400,
    BadThumbnail = -401,
    BadBlendSignature = -500,
    BadLevelsVersion = -503,
    BadExtraLevelsKey = -505,
    BadExtraLevelsLength = -506,
    BadExtraLevelsVersion = -507,
    BadCurvesVersion = -508,
    BadExtraCurvesKey = -509,
    BadExtraCurvesVersion = -510,
    BadHueSaturationVersion = -511,
    BadSelectiveColorVersion = -512,
    BadChannelMixerVersion = -513,
    BadPhotoFilterVersion = -514,
    BadGradientMapVersion = -515,
    BadEffectsVersion = -516,
    BadEffectSignature = -517,
    UnknownEffect = -518,
    BadCommonStateVersion = -519,
    BadShadowVersion = -520,
    BadOuterGlowVersion = -521,
    BadInnerGlowVersion = -522,
    BadBevelVersion = -523,
    BadColorOverlayVersion = -524,
    BadSolidFillVersion = -525,
    BadGradientFillVersion = -526,
    BadBlockSignature = -528,
    BadDividerSignature = -529,
    BadPatternFillVersion = -530,
    BadPatternVersion = -531,
};

namespace psd {
using Status = PsdReader_Status;
} // namespace psd

/// Returns from the calling function with the status of a step that failed.
#define PSD_TRY(step)                                                                                                  \
    do {                                                                                                               \
        if (const PsdReader_Status psdTryStatus = (step); psdTryStatus != PsdReader_Status::Ok) {                      \
            return psdTryStatus;                                                                                       \
        }                                                                                                              \
    } while (false)
