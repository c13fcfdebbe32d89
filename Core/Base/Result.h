#pragma once

// clang-format off
/// The outcome of an engine or game operation. Whoever first knows why something failed logs it; callers only pass
/// the failure on.
enum class [[nodiscard]] LFResultEnum { Ok = 0, Failure = 1 };
// clang-format on

constexpr bool Succeeded(LFResultEnum result) {
    return result == LFResultEnum::Ok;
}

constexpr bool Failed(LFResultEnum result) {
    return result != LFResultEnum::Ok;
}

constexpr LFResultEnum ResultOf(bool succeeded) {
    return succeeded ? LFResultEnum::Ok : LFResultEnum::Failure;
}

/// For the few places that carry on whatever the outcome.
constexpr void IgnoreResult(LFResultEnum /*result*/) {}

/// Returns from the enclosing function when the operation fails.
#define LF_TRY(...)                                                                                                    \
    do {                                                                                                               \
        if (const LFResultEnum triedResult = (__VA_ARGS__); Failed(triedResult)) {                                     \
            return triedResult;                                                                                        \
        }                                                                                                              \
    } while (false)
