// Integer arithmetic for the drawing: 32-bit signed, overflow raises std::overflow_error
// instead of wrapping, and indexing is range-checked.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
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

namespace detail {

// floor(dividend / divisor) for a positive divisor.
inline std::int64_t floorDiv(std::int64_t dividend, std::int64_t divisor)
{
    const std::int64_t quotient = dividend / divisor;
    return dividend % divisor < 0 ? quotient - 1 : quotient;
}

} // namespace detail

// roundHalfEven(static_cast<long double>(numerator) / denominator * value), for
// 0 <= numerator <= denominator, computed in integers: the long double product lies within
// 2^-31 of the exact one, and an exact product that is not a half-integer lies at least
// 1 / (2 * denominator) from one, so both round alike. At an exact half the long double
// product is exact too when the fraction's reduced denominator is a power of two (the
// chart's halves and quarters); only otherwise is it rounded as a long double.
inline std::int32_t roundHalfEvenPart(std::int32_t numerator, std::int32_t denominator,
                                      std::int32_t value)
{
    const std::int64_t twice = 2 * (std::int64_t{numerator} * value);
    if (twice % denominator != 0 || (twice / denominator) % 2 == 0) {
        return static_cast<std::int32_t>(
            detail::floorDiv(twice + denominator, 2 * std::int64_t{denominator}));
    }
    const std::int32_t reduced = denominator / std::gcd(numerator, denominator);
    if ((reduced & (reduced - 1)) != 0) {
        return roundHalfEven(static_cast<long double>(numerator) / denominator * value);
    }
    // The product is (2j + 1) / 2: the even one of j and j + 1.
    const std::int64_t below = detail::floorDiv(twice / denominator, 2);
    return static_cast<std::int32_t>(below % 2 == 0 ? below : below + 1);
}

template <typename T> const T &at(std::span<const T> values, std::size_t index)
{
    if (index >= values.size()) {
        throw std::out_of_range("index out of range");
    }
    return values[index];
}

} // namespace checked
