/*
 * Copies a help text to an output string, replacing each expression between double quotes by its
 * value. One position moves through the text: outside quotes characters are copied, and after an
 * opening quote tokens are read until the closing one, feeding numbers, operators and macro
 * results into a running value. The token reader consumes the character that ended a token, so
 * numbers and operators are read again from the token's saved start. A false from Operand or Macro
 * tells the token loop that the expression is over and the position already stands where copying
 * resumes.
 */
#include "framework/help/help_text.h"

#include <limits>
#include <string_view>

#include "framework/fields/fi_row_array.h"
#include "framework/help/help_macros.h"
#include "framework/help/help_value.h"
#include "framework/report_message.h"

namespace {

constexpr char QUOTE = '"';

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsOperator(char c) {
    return c == '*' || c == '+' || c == '-' || c == '/';
}

// An operator ends a token in either mode. As each mark ReadHelpToken returns begins with '-', no
// name taken from the text can be mistaken for a mark.
bool EndsToken(char c, bool digitsEnd) {
    switch (c) {
        case QUOTE:
        case '(':
        case ')':
        case ',':
            return true;
        default:
            return IsOperator(c) || (digitsEnd && IsDigit(c));
    }
}

// Drops spaces inside the text as well as around it, so " MY FIELD " becomes "MYFIELD"; tabs and
// line breaks stay.
std::string WithoutBlanks(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c != ' ') out += c;
    }
    return out;
}

void ReportSyntax() {
    ReportOkMessage("%s", HELP_SYNTAX_MESSAGE);
}

// One run of ExpandHelpText: the text, where it stands, and the state of the expression being
// read. The state starts afresh with every expression.
class HELP_EXPANSION {
  public:
    HELP_EXPANSION(const std::string& text, std::string& output, FI_LIST* fieldList)
        : text_(text), output_(output), fieldList_(fieldList) {}

    void Run() {
        while (at_ < text_.size()) {
            // The position is past the quote before Expression starts; otherwise the opening quote
            // would be read as the closing one.
            const char c = text_[at_++];
            if (c == QUOTE) {
                Expression();
            } else {
                output_ += c;
            }
        }
    }

  private:
    // Token by token until the closing quote. Without one the token reader reports the end of
    // the text, and the expression gives nothing.
    void Expression() {
        Reset();
        for (;;) {
            const std::size_t start = at_;
            std::size_t length = 0;
            const std::string token = ReadHelpToken('(', text_, at_, length, true);
            if (token == HELP_END_MARK) {
                Close();
                return;
            }
            if (token == HELP_ERROR_MARK) {
                // At the end of the text no closing quote can follow, so the value is left
                // unwritten. Anywhere else the unexpected character has been reported and passed,
                // and reading goes on behind it.
                if (at_ >= text_.size()) return;
            } else if (token == HELP_DIGIT_MARK) {
                // The token reader has already passed the first digit. In "12+3" it stops behind
                // the 1, so without going back the number would be read as 2.
                at_ = start;
                const std::int64_t number = ReadHelpNumber(text_, at_, length);
                // Digits carry no sign, so a negative answer can only mean that the number did not
                // fit.
                if (number < 0) {
                    Overflow();
                    return;
                }
                if (!Operand(number)) return;
            } else if (token == HELP_OPERATOR_MARK) {
                OperatorToken(start);
            } else if (!Macro(token)) {
                return;
            }
        }
    }

    void Reset() {
        value_.Set(0);
        noValue_ = true;
        noOperator_ = true;
        operator_ = 0;
    }

    // The closing quote: the value, when there is one, takes the expression's place.
    void Close() {
        // An operator still waiting for its operand is ignored here: "5+" writes 5.
        if (!noValue_) output_ += value_.Text();
        Reset();
    }

    // The rest of the expression is dropped: up to and past its closing quote.
    void Abandon() {
        while (at_ < text_.size() && text_[at_] != QUOTE) ++at_;
        // The closing quote must be passed too, or Run would take it as the opening of another
        // expression.
        if (at_ < text_.size()) ++at_;
        Reset();
    }

    // A value that cannot be held: the syntax message, and the expression gives nothing.
    bool Overflow() {
        ReportSyntax();
        Abandon();
        return false;
    }

    // An operator needs a value on its left, so there is no leading sign: "-5" reports the minus
    // and then writes 5. Of several operators in a row the last one counts, as each replaces the
    // one before.
    void OperatorToken(std::size_t start) {
        if (noValue_) {
            ReportSyntax();
            return;
        }
        at_ = start;
        std::size_t count = 0;
        operator_ = ReadHelpOperator(text_, at_, count);
        noOperator_ = false;
    }

    // False when the expression has ended.
    bool Operand(std::int64_t number) {
        // The first number starts the value; each later one needs an operator read since the last
        // operand. "2+3*4" goes 2, 5, 20, while in "5 3" the 3 is reported and dropped and the
        // value stays 5.
        if (noValue_) {
            value_.Set(number);
            noValue_ = false;
            return true;
        }
        if (noOperator_) {
            ReportSyntax();
            return true;
        }
        // Marks the operator as used up, so the next number needs one of its own.
        noOperator_ = true;
        return value_.Apply(operator_, number) ? true : Overflow();
    }

    // Past the macro's closing parenthesis, stopping before a closing quote.
    void SkipArguments() {
        while (at_ < text_.size() && text_[at_] != ')' && text_[at_] != QUOTE) ++at_;
        // A quote is left unread so that the token loop meets it as the end mark and still writes
        // the value.
        if (at_ < text_.size() && text_[at_] == ')') ++at_;
    }

    // READ means the argument can be used, NONE that the macro is dropped but the expression goes
    // on, ENDED that the expression is over.
    enum class ARGUMENT : std::uint8_t { READ, NONE, ENDED };

    // An identifier argument; ENDED when the expression ended in its place.
    ARGUMENT Identifier(char expected, std::string& identifier) {
        std::size_t length = 0;
        // Digits do not end the token here, so an identifier may contain them, unlike a macro
        // name.
        identifier = ReadHelpToken(expected, text_, at_, length, false);
        if (identifier == HELP_END_MARK) {
            // The token reader has consumed the closing quote and Close is not called, so a value
            // computed before the macro is not written.
            Reset();
            return ARGUMENT::ENDED;
        }
        if (identifier == HELP_ERROR_MARK) {
            return at_ < text_.size() ? ARGUMENT::NONE : ARGUMENT::ENDED;
        }
        if (identifier == HELP_OPERATOR_MARK) {
            ReportSyntax();
            SkipArguments();
            return ARGUMENT::NONE;
        }
        return ARGUMENT::READ;
    }

    // The index after the identifier: digits and the closing parenthesis.
    ARGUMENT Index(std::int64_t& index) {
        const std::size_t start = at_;
        std::size_t length = 0;
        const std::string token = ReadHelpToken(')', text_, at_, length, true);
        if (token == HELP_END_MARK) {
            Reset();
            return ARGUMENT::ENDED;
        }
        if (token == HELP_ERROR_MARK) {
            return at_ < text_.size() ? ARGUMENT::NONE : ARGUMENT::ENDED;
        }
        if (token == HELP_OPERATOR_MARK) {
            ReportOkMessage("ERROR! Incorrect index %s, index does not exist", token.c_str());
            SkipArguments();
            return ARGUMENT::NONE;
        }
        if (token != HELP_DIGIT_MARK) return ARGUMENT::NONE;  // an identifier as the index
        // Back to the token's start, so that the whole run of digits is read and not just what
        // follows its first digit.
        at_ = start;
        index = ReadHelpNumber(text_, at_, length);
        while (at_ < text_.size() && text_[at_] == ' ') ++at_;
        // Only blanks may stand between the digits and the parenthesis: "7 )" is accepted, "7 2)"
        // is reported.
        if (at_ >= text_.size() || text_[at_] != ')') {
            ReportSyntax();
            SkipArguments();
            return ARGUMENT::NONE;
        }
        ++at_;
        return ARGUMENT::READ;
    }

    // The item an identifier names; null after its message.
    FI_ITEM* Lookup(const HELP_MACRO& macro, const std::string& identifier) {
        FI_ITEM* item = FindHelpField(fieldList_, identifier);
        if (macro.arguments == HELP_ARGUMENTS::ARRAY) {
            // The cast gives null both for a missing item and for one of another kind, so both get
            // the same message.
            if (dynamic_cast<FI_ROW_ARRAY*>(item) == nullptr) {
                ReportOkMessage("ERROR! ArrayIdentifier %s does not exist", identifier.c_str());
                return nullptr;
            }
        } else if (item == nullptr) {
            ReportOkMessage("ERROR! FieldIdentifier %s does not exist", identifier.c_str());
        }
        return item;
    }

    // False when the expression has ended.
    bool Macro(const std::string& name) {
        const HELP_MACRO* macro = FindHelpMacro(name);
        if (macro == nullptr) {
            ReportOkMessage("ERROR! Macro does not exist\n \"%s\"", name.c_str());
            // Passes over the arguments of the unknown macro, which would otherwise be read as
            // operands and operators of the expression.
            SkipArguments();
            return true;
        }
        const bool indexed = macro->arguments == HELP_ARGUMENTS::FIELD_AND_INDEX;
        std::string identifier;
        // The parentheses are read even for a macro without arguments: "()" gives an empty
        // identifier that is then left unused.
        ARGUMENT got = Identifier(indexed ? ',' : ')', identifier);
        std::int64_t index = 0;
        if (got == ARGUMENT::READ && indexed) got = Index(index);
        if (got != ARGUMENT::READ) return got != ARGUMENT::ENDED;
        FI_ITEM* item = nullptr;
        // A macro that takes no argument is called with a null item and index 0.
        if (macro->arguments != HELP_ARGUMENTS::NONE) {
            item = Lookup(*macro, identifier);
            if (item == nullptr) return true;
        }
        return Result(macro->function(item, index), index);
    }

    bool Result(const HELP_RESULT& result, std::int64_t index) {
        switch (result.kind) {
            case HELP_RESULT::KIND::NUMBER:
                return Operand(result.number);
            case HELP_RESULT::KIND::TEXT:
                // A text ends the arithmetic: what was computed before it is dropped.
                output_ += result.text;
                // Whatever follows the text starts a new value: 5, a plus, a text macro and then 3
                // write the text followed by 3.
                Reset();
                return true;
            case HELP_RESULT::KIND::BAD_INDEX:
                ReportOkMessage("ERROR! Incorrect index %s, index does not exist",
                                std::to_string(index).c_str());
                // The value and any operator still waiting are kept, so the next number is applied
                // as if the macro were not there.
                return true;
            case HELP_RESULT::KIND::NOTHING:
                return true;
        }
        return true;
    }

    // Must not be the same string as the output, since appending would lengthen the text while it
    // is being read.
    const std::string& text_;
    std::string& output_;
    FI_LIST* fieldList_;
    std::size_t at_ = 0;
    HELP_VALUE value_;
    // Tells an expression without a number, which writes nothing, from one whose value is 0.
    bool noValue_ = true;
    bool noOperator_ = true;
    // Holds an operator still to be applied only while noOperator_ is false.
    char operator_ = 0;
};

}  // namespace

// Appends to the output without clearing it, so earlier content stays in front.
std::int16_t ExpandHelpText(const std::string& body, std::string& output, FI_LIST* fieldList) {
    HELP_EXPANSION(body, output, fieldList).Run();
    return 1;
}

std::string ReadHelpToken(char expected, const std::string& text, std::size_t& position,
                          std::size_t& length, bool digitsEnd) {
    std::size_t at = position < text.size() ? position : text.size();
    const std::size_t from = at;
    while (at < text.size() && !EndsToken(text[at], digitsEnd)) ++at;
    length = at - from;
    // Must come before the character is looked at, as there is none to read at the end of the
    // text.
    if (at >= text.size()) {
        position = at;
        ReportSyntax();
        return HELP_ERROR_MARK;
    }
    const char found = text[at];
    position = at + 1;
    if (found == QUOTE) return HELP_END_MARK;
    if (IsOperator(found)) return HELP_OPERATOR_MARK;
    // Reached for a digit only with digitsEnd; without it digits are passed over as part of the
    // token.
    if (IsDigit(found)) return HELP_DIGIT_MARK;
    if (found == expected) return WithoutBlanks(std::string_view(text).substr(from, length));
    ReportSyntax();
    return HELP_ERROR_MARK;
}

std::int64_t ReadHelpNumber(const std::string& text, std::size_t& position, std::size_t& length) {
    const std::size_t from = position;
    std::size_t at = position;
    while (at < text.size() && !IsDigit(text[at])) ++at;
    std::int64_t number = 0;
    bool fits = true;
    // After an overflow the loop still passes the remaining digits, so the position ends behind
    // the whole number and its tail is not read as another one. A text without digits gives 0.
    for (; at < text.size() && IsDigit(text[at]); ++at) {
        const int digit = text[at] - '0';
        if (fits && (__builtin_mul_overflow(number, 10, &number) ||
                     __builtin_add_overflow(number, digit, &number))) {
            fits = false;
        }
    }
    position = at;
    length = at - from;
    return fits ? number : -1;
}

char ReadHelpOperator(const std::string& text, std::size_t& position, std::size_t& count) {
    const std::size_t from = position;
    std::size_t at = position;
    while (at < text.size() && !IsOperator(text[at])) ++at;
    const char found = at < text.size() ? text[at] : '\0';
    position = at < text.size() ? at + 1 : at;
    count = at - from;
    return found;
}
