#pragma once
// A log view over a sample log of the sample installation, for the reader
// windows: a base note with responses by members with Japanese handles and a
// response with a long text.
#include <memory>

#include "reader/Reading.h"

namespace gallery {

// Built once per test process; the view's first base note is current.
reader::Reading& SampleReading();
// The view SampleReading reads.
std::unique_ptr<reader::LogView>& SampleView();

}  // namespace gallery
