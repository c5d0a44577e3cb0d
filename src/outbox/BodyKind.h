#pragma once

namespace outbox {

// The three kinds of message written offline; each has its body files and counter.
enum class BodyKind { Base, Response, Mail };

}  // namespace outbox
