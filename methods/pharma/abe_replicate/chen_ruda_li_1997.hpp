#pragma once
// Chen, Ruda and Li's (1997) sample-size tables for the higher-order
// crossovers, as data, and the cells whose examples are left out (a total the
// central-t route does not reproduce).

#include <string_view>
#include <vector>

namespace sorvelt::pharma::chen_ruda_li_1997 {

// Tables I to IV give the true difference of the logs (columns θ 0, 0.05,
// 0.10, 0.15), Tables V to VIII the ratio (columns 0.85 to 1.20 by 0.05).
enum class Scale { log, ratio };

// One printed row: the target power, the CV in percent (read as the
// log-scale SD) and the total size of each column.
struct Row {
    double power;
    int cv;
    std::vector<int> totals;
};

struct Table {
    int number;
    std::string_view design;
    int page;
    Scale scale;
    std::vector<Row> rows;
};

// The cells of table `number` at 100·power and the column suffix that have
// no example, by CV.
struct Exclusion {
    int number;
    int power_percent;
    std::string_view suffix;
    std::vector<int> cvs;
};

// The eight tables in their order, each with its rows in the order stored
// (all 80% rows by increasing CV, then the 90% rows).
const std::vector<Table>& tables();

// The 79 excluded cells.
const std::vector<Exclusion>& exclusions();

}  // namespace sorvelt::pharma::chen_ruda_li_1997
