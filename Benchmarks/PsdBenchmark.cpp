// Loads a screen-sized document of 100 run-length layers. The yardstick is one memcpy of the decoded pixels into fresh
// memory; the aims are a ratio of 4 or less, and a peak of memory under 1.5 times those pixels plus the file.

#include "Benchmarks/Measuring.h"
#include "PsdReader/PsdReader.h"
#include "Tests/Support/PsdBuilder.h"
#include "Tests/Support/TempFolder.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <random>

namespace {

constexpr int kWidth = 1366;
constexpr int kHeight = 768;
constexpr int kLayerCount = 100;
// The first layers cover the whole document; the rest grow with their index.
constexpr int kFullScreenLayers = 10;

/// Like painted art: stretches of one value between stretches of detail.
std::string PaintChannel(int width, int height, std::mt19937& random) {
    constexpr unsigned kLongestStretch = 200;
    const auto size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::string samples;
    // Each round adds 0 to 199 equal bytes and then 0 to 199 random ones. The last round may
    // overshoot, which the resize below cuts off.
    while (samples.size() < size) {
        samples.append(random() % kLongestStretch, static_cast<char>(random()));
        for (auto left = random() % kLongestStretch; left > 0; --left) {
            samples += static_cast<char>(random());
        }
    }
    samples.resize(size);
    // The width goes along because the coding needs to know where each row ends.
    return test::RunLengthChannel(samples, static_cast<std::size_t>(width));
}

// Paints the document once, writes it to a temporary folder, and counts the bytes that its pixels
// take once decoded.
struct Workload {
    Workload() {
        // The default seed makes every run paint the same document, so that results can be
        // compared.
        std::mt19937 random;
        test::PsdDocument document;
        document.width = kWidth;
        document.height = kHeight;
        // The channels of the merged picture lie below one another, so they are painted as a
        // single strip of channelCount times the height.
        document.merged = PaintChannel(kWidth, document.channelCount * kHeight, random);
        for (int index = 0; index < kLayerCount; ++index) {
            test::PsdLayer& layer = document.layers.emplace_back();
            // Layers 0 to 9 measure 1366 by 768, layer 10 measures 50 by 30 and layer 99 measures
            // 495 by 297, so no layer is empty.
            layer.right = index < kFullScreenLayers ? kWidth : 5 * index;
            layer.bottom = index < kFullScreenLayers ? kHeight : 3 * index;
            // In a PSD file -1 is the transparency of a layer, and 0 to 2 are its colours.
            for (const int id : {-1, 0, 1, 2}) {
                layer.channels.push_back({id, PaintChannel(layer.right, layer.bottom, random)});
            }
            pixelBytes +=
                sizeof(psd::Argb) * static_cast<std::size_t>(layer.right) * static_cast<std::size_t>(layer.bottom);
        }
        path = folder.Write("layout.psd", document.Bytes());
    }

    test::TempFolder folder;
    std::filesystem::path path;
    // Starts with the merged picture; the constructor adds each layer to it.
    std::size_t pixelBytes = sizeof(psd::Argb) * kWidth * kHeight;
};

/// Hands freed memory back, so that the next allocation is fresh, and starts the record of the peak anew.
void ResetMemory() {
    malloc_trim(0);
    // On a 5 the kernel sets VmHWM back to the present resident size. The temporary stream closes
    // at the end of the statement, so the reset has happened by then.
    std::ofstream("/proc/self/clear_refs") << "5";
}

template <typename Work>
double Seconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The new memory is left unwritten until the memcpy, so the cost of the kernel supplying its pages
// falls within the timing, as it does for a loader that fills fresh memory.
double CopySeconds(const std::string& source) {
    ResetMemory();
    const auto copy = std::make_unique_for_overwrite<char[]>(source.size());
    return Seconds([&] { benchmark::DoNotOptimize(std::memcpy(copy.get(), source.data(), source.size())); });
}

// The library may call this several times while it looks for a number of iterations, and the
// static workload is painted only on the first call.
void LoadLayeredDocument(benchmark::State& state) {
    static const Workload workload;
    // Filled before the loop, so that its pages already belong to bytesBefore and do not count as
    // memory of the loader.
    const std::string pixels(workload.pixelBytes, 'x');
    double loadSeconds = 0;
    double copySeconds = 0;
    double peakBytes = 0;
    for ([[maybe_unused]] auto iteration : state) {
        ResetMemory();
        const double bytesBefore = bench::ProcessBytes("VmRSS:");
        PsdReader_Context* document = nullptr;
        PsdReader_Status status{};
        const double seconds = Seconds([&] { status = PsdReader_Load(&document, workload.path.c_str()); });
        // Must be read before CopySeconds, which starts the record anew and then raises it with
        // its own copy.
        peakBytes = std::max(peakBytes, bench::ProcessBytes("VmHWM:") - bytesBefore);
        // The document is freed here, after the clock has stopped, and only if it was loaded.
        if (status != PsdReader_Status::Ok || PsdReader_Free(document) != PsdReader_Status::Ok) {
            state.SkipWithError("The document does not load");
            return;
        }
        state.SetIterationTime(seconds);
        loadSeconds += seconds;
        copySeconds += CopySeconds(pixels);
    }
    state.counters["ratio_to_memcpy"] = loadSeconds / copySeconds;
    // The highest peak of all iterations: 150 MB above the start for 100 MB of pixels gives 1.5.
    state.counters["peak_to_pixels"] = peakBytes / static_cast<double>(workload.pixelBytes);
}

} // namespace

BENCHMARK(LoadLayeredDocument)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
