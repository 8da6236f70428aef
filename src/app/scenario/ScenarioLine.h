#pragma once

#include <string>

#include "app/scenario/ScenarioTokenizer.h"

namespace quorvik {

// One command of a scenario file: its line number, its words and its text for reports.
struct ScenarioLine {
    int number = 0;
    ScenarioWords words;
    std::string text;

    const std::string& verb() const { return words.front().text; }
    // The words after the first `skip` ones.
    ScenarioWords after(std::size_t skip) const {
        return skip >= words.size()
                   ? ScenarioWords{}
                   : ScenarioWords(words.begin() + static_cast<long>(skip), words.end());
    }
};

}  // namespace quorvik
