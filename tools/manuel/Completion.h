#pragma once

#include <string>

namespace ZentManuel {

// zentora-cli's bash completion, from its verb list: the verbs, each
// verb's options, the values its usage spells out (fr|en), .tir files where
// a show is expected and serial devices after --port.
std::string CompletionBash();

} // namespace ZentManuel
