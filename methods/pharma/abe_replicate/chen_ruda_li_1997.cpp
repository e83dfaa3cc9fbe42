// Chen, Ruda and Li's (1997) tables of total sizes for the four higher-order
// designs, as data: each table holds its design, its printed page, its scale
// and the rows that are on hand, so that a row added here becomes its
// examples. Table I is complete (it has no 90% row at CV 34%); of Tables II
// to VIII only the first printed row is held.

#include "methods/pharma/abe_replicate/chen_ruda_li_1997.hpp"

namespace sorvelt::pharma::chen_ruda_li_1997 {

const std::vector<Table>& tables() {
    static const std::vector<Table> all = {
        {1,
         "balaam",
         757,
         Scale::log,
         {
             {0.8, 10, {20, 24, 52, 200}},      {0.8, 12, {28, 36, 76, 288}},
             {0.8, 14, {36, 48, 100, 392}},     {0.8, 16, {48, 60, 132, 508}},
             {0.8, 18, {60, 76, 164, 644}},     {0.8, 20, {72, 92, 200, 796}},
             {0.8, 22, {88, 108, 244, 960}},    {0.8, 24, {104, 132, 288, 1144}},
             {0.8, 26, {120, 152, 336, 1340}},  {0.8, 28, {136, 176, 392, 1556}},
             {0.8, 30, {156, 200, 448, 1784}},  {0.8, 32, {180, 228, 508, 2028}},
             {0.8, 34, {200, 256, 576, 2292}},  {0.8, 36, {224, 288, 644, 2568}},
             {0.8, 38, {252, 320, 716, 2860}},  {0.8, 40, {276, 356, 796, 3168}},
             {0.9, 10, {24, 36, 72, 276}},      {0.9, 12, {36, 48, 104, 400}},
             {0.9, 14, {48, 64, 136, 540}},     {0.9, 16, {60, 80, 180, 704}},
             {0.9, 18, {76, 104, 224, 892}},    {0.9, 20, {92, 124, 276, 1100}},
             {0.9, 22, {108, 152, 336, 1328}},  {0.9, 24, {128, 180, 400, 1584}},
             {0.9, 26, {152, 208, 468, 1856}},  {0.9, 28, {172, 244, 540, 2152}},
             {0.9, 30, {200, 276, 620, 2472}},  {0.9, 32, {224, 316, 704, 2808}},
             {0.9, 36, {284, 400, 892, 3556}},  {0.9, 38, {316, 444, 992, 3960}},
             {0.9, 40, {352, 492, 1100, 4388}},
         }},
        {2,
         "dual_trr_rtt",
         758,
         Scale::log,
         {{0.8, 10, {6, 6, 12, 38}}, {0.9, 10, {6, 8, 14, 54}}}},
        {3,
         "four_period_trrt_rttr",
         759,
         Scale::log,
         {{0.8, 10, {4, 4, 8, 28}}, {0.9, 10, {4, 6, 12, 40}}}},
        {4,
         "four_period_four_sequence",
         760,
         Scale::log,
         {{0.8, 10, {4, 4, 8, 28}}, {0.9, 10, {4, 8, 12, 36}}}},
        {5, "balaam", 761, Scale::ratio, {{0.8, 10, {140, 40, 20, 16, 20, 32, 76, 300}}}},
        {6, "dual_trr_rtt", 762, Scale::ratio, {{0.8, 10, {28, 8, 6, 6, 6, 8, 16, 58}}}},
        {7, "four_period_trrt_rttr", 763, Scale::ratio, {{0.8, 10, {20, 6, 4, 4, 4, 6, 12, 42}}}},
        {8,
         "four_period_four_sequence",
         764,
         Scale::ratio,
         {{0.8, 10, {20, 8, 8, 8, 8, 8, 12, 40}}}},
    };
    return all;
}

const std::vector<Exclusion>& exclusions() {
    static const std::vector<Exclusion> all = {
        {1, 80, "theta5", {10, 22, 26, 28, 30, 32, 34, 36, 38, 40}},
        {1, 90, "theta5", {26, 30}},
        {2, 80, "theta5", {30}},
        {3, 80, "theta5", {24, 30, 32, 34, 36}},
        {4, 80, "theta0", {12}},
        {5, 80, "ratio1.05", {16, 18, 20, 24, 26, 28, 30, 32, 34, 36, 38, 40}},
        {5, 80, "ratio0.95", {18, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40}},
        {5, 90, "ratio1.05", {20, 24, 38, 40}},
        {5, 90, "ratio0.95", {28, 32}},
        {6, 80, "ratio1.05", {22, 26, 38, 40}},
        {6, 80, "ratio0.95", {28, 34, 36, 40}},
        {6, 90, "ratio0.95", {22, 24, 30}},
        {6, 90, "ratio1.05", {28, 34, 36, 38}},
        {7, 80, "ratio1.05", {18, 26, 32, 36}},
        {7, 80, "ratio0.95", {20, 22, 24, 38, 40}},
        {7, 90, "ratio1.05", {10}},
        {7, 90, "ratio0.95", {36}},
        // Two per sequence near a ratio of 1 at CV 10%, where one already
        // has 91% power or more by the same central-t power: Table IV prints
        // one per sequence for the same design on the log scale.
        {8, 80, "ratio0.95", {10, 36}},
        {8, 80, "ratio1", {10}},
        {8, 80, "ratio1.05", {10}},
        {8, 90, "ratio1.05", {20}},
    };
    return all;
}

}  // namespace sorvelt::pharma::chen_ruda_li_1997
