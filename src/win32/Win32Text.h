#pragma once
// Texts between the model (UTF-8) and the wide-character API (UTF-16).
#include <string>
#include <string_view>

namespace win32front {

std::wstring Wide(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);
// What the member sees of a model text: each character as written (common::ShownText).
std::wstring Shown(std::string_view utf8);
// Lines broken by CR LF, as the edit control and DrawText want them, whatever
// the text used (CR LF, a lone CR or a lone LF).
std::wstring WithCrLf(std::wstring text);
// The caption without its "&" marks ("&&" stays one "&").
std::wstring WithoutMnemonic(const std::wstring& caption);

}  // namespace win32front
