#include <gtest/gtest.h>

#include <string>

#include "core/base/bidi_controls.hpp"

namespace sorvelt {
namespace {

TEST(BidiControls, WhatATextLeavesOpenIsClosedAtItsEndInnermostFirst) {
    const std::string rlo = "\u202E", lre = "\u202A", pdf = "\u202C";
    const std::string rli = "\u2067", fsi = "\u2068", pdi = "\u2069";
    struct Case {
        std::string text;
        std::string closed;
    };
    const Case cases[] = {
        {"plain text", "plain text"},
        {"", ""},
        {"\u05e9\u05dc\u05d5\u05dd and \u00e9", "\u05e9\u05dc\u05d5\u05dd and \u00e9"},
        {"a" + rlo + "bc", "a" + rlo + "bc" + pdf},
        {"a" + rlo + "b" + pdf + "c", "a" + rlo + "b" + pdf + "c"},
        {rli + "x" + lre + "y", rli + "x" + lre + "y" + pdf + pdi},
        {lre + "x" + fsi + "y", lre + "x" + fsi + "y" + pdi + pdf},
        // A PDI closes its isolate and what was opened inside it.
        {fsi + "x" + rlo + "y" + pdi + "z", fsi + "x" + rlo + "y" + pdi + "z"},
        // A PDF cannot close an embedding outside the isolate it is in.
        {rlo + fsi + pdf + "x", rlo + fsi + "x" + pdi + pdf},
        // Closers that close nothing are left out.
        {pdf + "x" + pdi, "x"},
        // Bytes that are not UTF-8 pass as they are.
        {"\xff" + rlo, "\xff" + rlo + pdf},
    };
    for (const Case& c : cases)
        EXPECT_EQ(with_bidi_closed(c.text), c.closed) << c.text;
}

}  // namespace
}  // namespace sorvelt
