#pragma once

#include "PsdReader/PsdReader.h"
#include "Tests/Support/PsdBuilder.h"

#include <gmock/gmock.h>

namespace test {

using Document = std::shared_ptr<const PsdReader_Context>;

/// The status as the number that a log shows.
int StatusOf(const std::string& bytes);
int StatusOf(const PsdDocument& document);
/// Throws, and so fails the test, when the document is refused.
Document Load(const PsdDocument& document, psd::LoadTag tag = psd::LoadTag::Everything);

PsdDocument WithLayer(PsdLayer layer);
/// A document whose one layer has this tagged block.
PsdDocument WithBlock(const std::string& key, const std::string& data);
PsdDocument WithResources(std::string resources);

/// The record that a tagged block is read into.
template <typename Record>
Record LoadItem(const std::string& key, const std::string& data) {
    return std::get<Record>(Load(WithBlock(key, data))->layers.at(0).items.at(0).data);
}

std::string Deflate(const std::string& bytes);
/// An RGB colour record.
std::string ColorRecord(int red, int green, int blue);

} // namespace test
