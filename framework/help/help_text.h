// The help language: in a topic's body a text between two double quotes is an expression of
// whole numbers, the operators * + - / (applied left to right) and macros (help_macros.h), and
// ExpandHelpText writes its value in its place. The help file is outside input: every error is
// reported through the message box and the expansion goes on with the next token; nothing here
// loops, overflows or reads beyond the text. The functions own nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class FI_LIST;

// The marks ReadHelpToken gives instead of an identifier.
inline constexpr const char* HELP_ERROR_MARK = "-1";     // a character not expected there
inline constexpr const char* HELP_OPERATOR_MARK = "-2";  // '*', '+', '-' or '/'
inline constexpr const char* HELP_DIGIT_MARK = "-3";     // a digit, where digits end a token
inline constexpr const char* HELP_END_MARK = "-4";       // the closing double quote

inline constexpr const char* HELP_SYNTAX_MESSAGE =
    "ERROR! Invalid function in Help System, possible syntax error";

// Writes the body to the output with every quoted expression replaced by its value (a number, a
// macro's text, or nothing). An expression without its closing quote ends the expansion. The
// answer is always 1.
std::int16_t ExpandHelpText(const std::string& body, std::string& output, FI_LIST* fieldList);

// From the position, passes over characters up to a double quote, one of ( ) * + , - / (with
// digitsEnd also a digit) or the end of the text; length := the characters passed. The token is
// the end mark for a quote, the operator mark for an operator, the digit mark for a digit, the
// passed characters without their blanks when the character found is the expected one, and
// otherwise the error mark, after the syntax message. The position moves past the character
// found; at the end of the text it stays there (error mark).
std::string ReadHelpToken(char expected, const std::string& text, std::size_t& position,
                          std::size_t& length, bool digitsEnd);

// Skips to the next digit and reads the run of digits as a decimal number; the position moves
// past the digits, length := the characters passed. -1 when the run does not fit in 64 bits.
std::int64_t ReadHelpNumber(const std::string& text, std::size_t& position, std::size_t& length);

// The first of '*', '+', '-', '/' from the position (NUL at the end of the text); the position
// moves past it, count := the characters passed.
char ReadHelpOperator(const std::string& text, std::size_t& position, std::size_t& count);
