#pragma once
// Large states for benchmarks: many forums, notes and members with
// generated Japanese texts, always the same for the same sizes.
#include "standin/ServiceState.h"

namespace standin {

struct GeneratorSizes {
    int forums = 10;
    int notes = 100;    // base notes per forum
    int responses = 5;  // responses per base note
    int members = 50;   // besides the member at the terminal
    int mails = 20;     // mails to the member at the terminal
};

// Writes the state into an empty folder; the member at the terminal is the
// demo member (DemoState.h).
void GenerateState(const ServiceState& state, const GeneratorSizes& sizes);

}  // namespace standin
