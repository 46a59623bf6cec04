// The middle of a set of samples: on a shared machine a few runs are slowed by others, and the
// median is not moved by them.
#pragma once

#include <algorithm>
#include <vector>

inline double median(std::vector<double> samples)
{
    if (samples.empty()) {
        return 0.0;
    }
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle;
}
