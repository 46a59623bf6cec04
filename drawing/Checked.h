// Integer arithmetic for the drawing: 32-bit signed, overflow raises std::overflow_error
// instead of wrapping, and indexing is range-checked.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <stdexcept>

namespace checked {

inline std::int32_t add(std::int32_t a, std::int32_t b)
{
    std::int32_t result = 0;
    if (__builtin_add_overflow(a, b, &result)) {
        throw std::overflow_error("integer overflow in addition");
    }
    return result;
}

inline std::int32_t sub(std::int32_t a, std::int32_t b)
{
    std::int32_t result = 0;
    if (__builtin_sub_overflow(a, b, &result)) {
        throw std::overflow_error("integer overflow in subtraction");
    }
    return result;
}

inline std::int32_t mul(std::int32_t a, std::int32_t b)
{
    std::int32_t result = 0;
    if (__builtin_mul_overflow(a, b, &result)) {
        throw std::overflow_error("integer overflow in multiplication");
    }
    return result;
}

// Truncates toward zero, like C++'s own division; only the one quotient that overflows
// (the lowest value divided by -1) is refused.
inline std::int32_t div(std::int32_t a, std::int32_t b)
{
    if (b == -1 && a == std::numeric_limits<std::int32_t>::min()) {
        throw std::overflow_error("integer overflow in division");
    }
    return a / b;
}

// Nearest integer, halves to the even neighbour (21.5 -> 22, 22.5 -> 22). std::round sends
// halves away from zero, which is not what the layout wants.
inline std::int32_t roundHalfEven(long double value)
{
    long double rounded = std::floor(value);
    const long double fraction = value - rounded;
    if (fraction > 0.5L || (fraction == 0.5L && std::fmod(rounded, 2.0L) != 0.0L)) {
        rounded += 1.0L;
    }
    if (!(rounded >= std::numeric_limits<std::int32_t>::min() &&
          rounded <= std::numeric_limits<std::int32_t>::max())) {
        throw std::overflow_error("rounded value out of the 32-bit range");
    }
    return static_cast<std::int32_t>(rounded);
}

// roundHalfEven(static_cast<long double>(numerator) / denominator * value), for
// 0 <= numerator <= denominator, computed in integers: the long double product lies within
// 2^-31 of the exact one, and an exact product that is not a half-integer lies at least
// 1 / (2 * denominator) from one, so both round alike. Only at an exact half could the two
// roundings differ; there the long double product is rounded as before.
inline std::int32_t roundHalfEvenPart(std::int32_t numerator, std::int32_t denominator,
                                      std::int32_t value)
{
    const std::int64_t twice = 2 * (std::int64_t{numerator} * value);
    const std::int64_t quotient = twice / denominator;
    if (twice % denominator == 0 && quotient % 2 != 0) {
        return roundHalfEven(static_cast<long double>(numerator) / denominator * value);
    }
    // floor((twice + denominator) / (2 * denominator)), with the quotient rounded down.
    const std::int64_t shifted = twice + denominator;
    const std::int64_t divisor = 2 * std::int64_t{denominator};
    std::int64_t rounded = shifted / divisor;
    if (shifted % divisor < 0) {
        --rounded;
    }
    return static_cast<std::int32_t>(rounded);
}

template <typename T> const T &at(std::span<const T> values, std::size_t index)
{
    if (index >= values.size()) {
        throw std::out_of_range("index out of range");
    }
    return values[index];
}

} // namespace checked
