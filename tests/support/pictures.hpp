#pragma once

#include <host/console.hpp>

#include <gtest/gtest.h>

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const Rect&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Rect& rect);
};

/// Throws unless the file is an RGBA picture of the panel, with 4-bit channels times 17.
host::Frame loadPng(const std::filesystem::path& path);

/// The smallest rectangle around the pixels for which `counts` is true.
Rect boundsOf(const host::Frame& frame, const std::function<bool(u16)>& counts);

/// A difference leaves the actual picture in the build folder, to look at.
testing::AssertionResult samePicture(const host::Frame& actual, const host::Frame& expected);
