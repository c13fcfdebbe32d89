#pragma once

// Reads a layered "8BPS" document, version 1, whole into one context: header, resources, layers with their pixels as
// ARGB and their settings, patterns and the merged image. It needs nothing of the engine, logs nothing and throws
// nothing out of a load.
//
// The caller owns a loaded context until `PsdReader_Free`; the context owns everything in it. A damaged or hostile file
// ends with a negative status, and no allocation is out of proportion to what the file could decode to.

#include "PsdReader/Context.h"
#include "PsdReader/Status.h"

#include <span>

/// Stores the document through `out`. A file that cannot be opened leaves `*out` alone; a refused one makes it null.
PsdReader_Status PsdReader_LoadTagged(const char* path, PsdReader_Context** out, psd::LoadTag tag);
PsdReader_Status PsdReader_Load(PsdReader_Context** out, const char* path);
PsdReader_Status PsdReader_Free(PsdReader_Context* context);

// The steps of a load. Each reads on from the context's cursor.

/// Runs the steps from the context's state to the end.
PsdReader_Status PsdReader_Run(PsdReader_Context& context);
PsdReader_Status PsdReader_ReadHeader(PsdReader_Context& context);
PsdReader_Status PsdReader_ReadColorModeData(PsdReader_Context& context);
PsdReader_Status PsdReader_ReadImageResources(PsdReader_Context& context);
/// Fills the pixels of `thumbnail` from `compressedSize` bytes of JPEG, whose picture must have the thumbnail's size.
PsdReader_Status PsdReader_DecodeThumbnail(psd::Thumbnail& thumbnail, std::uint32_t compressedSize,
                                           PsdReader_Context& context);
PsdReader_Status PsdReader_ReadLayerAndMaskInfo(PsdReader_Context& context);
PsdReader_Status PsdReader_ReadLayerInfo(PsdReader_Context& context);
PsdReader_Status PsdReader_ReadChannelData(PsdReader_Context& context, PsdReader_LayerRecord& layer);
/// Effects in fixed records ("lrFX").
PsdReader_Status PsdReader_ReadEffectsLayer(PsdReader_Context& context, PsdReader_LayerRecord& layer);
/// Effects in a descriptor ("lfx2").
PsdReader_Status PsdReader_ReadObjectEffects(PsdReader_Context& context, PsdReader_LayerRecord& layer);
PsdReader_Status PsdReader_ReadGlobalLayerMask(PsdReader_Context& context);
PsdReader_Status PsdReader_ReadPattern(PsdReader_Context& context);
PsdReader_Status PsdReader_ReadMergedImage(PsdReader_Context& context);

// Input. Values are big-endian; one that the current block does not hold in full reads as zero.

std::size_t PsdReader_Read(PsdReader_Context& context, void* destination, std::size_t count);
std::int64_t PsdReader_Skip(PsdReader_Context& context, std::int64_t count);
std::uint8_t PsdReader_ReadU8(PsdReader_Context& context);
std::uint16_t PsdReader_ReadU16(PsdReader_Context& context);
std::uint32_t PsdReader_ReadU32(PsdReader_Context& context);
double PsdReader_ReadDouble(PsdReader_Context& context);
bool PsdReader_ReadBool(PsdReader_Context& context);
/// An unknown key is the normal mode.
psd::BlendMode PsdReader_ReadBlendKey(PsdReader_Context& context);
/// A colour in an unsupported space is transparent.
psd::Argb PsdReader_ReadColor(PsdReader_Context& context);
/// `type` is the value's four-character code; an unknown one reads nothing.
void PsdReader_SkipDescriptorValue(std::uint32_t type, PsdReader_Context& context);

// Decoding.

/// Stops when `destination` is full; what a shorter stream leaves of it is zero.
PsdReader_Status PsdReader_Inflate(std::span<const std::uint8_t> compressed, std::span<std::uint8_t> destination);
/// For rows of `rowSamples` samples that are stored as differences; a sample is a byte unless `depth` is 16.
PsdReader_Status PsdReader_InflatePredicted(std::span<const std::uint8_t> compressed,
                                            std::span<std::uint8_t> destination, std::size_t rowSamples, int depth);
/// An unsupported space gives a transparent colour along with its status.
PsdReader_Status PsdReader_ConvertColor(psd::ColorSpace space, const std::array<std::uint8_t, 4>& components,
                                        psd::Argb& color);
