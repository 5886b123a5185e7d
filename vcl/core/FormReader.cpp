/*
 * Turns the text of a form description into a tree of FormObject, in one pass with one token of
 * lookahead. Lexer cuts the text into tokens and counts lines; Parser holds the current token and
 * descends recursively, ReadObject calling itself for nested objects and ReadValue for what
 * follows '='. A method that reads something starts with its first token in current_ and leaves
 * the token after it there. Faults from both classes end in ThrowFormError, so the first one stops
 * the reading and no partial tree is returned.
 */
#include "FormReader.h"

#include <charconv>

namespace vcl {
namespace {

struct Token {
    enum class Kind { End, Identifier, Integer, String, Symbol };
    Kind kind = Kind::End;
    // A view into the description, so a token must not outlive that text.
    std::string_view text;  // an identifier, digits or a symbol, as the description has it
    String characters;      // a string's, its quotes and codes resolved
    int line = 1;
};

// Plain ASCII ranges, independent of the locale: an accented letter outside quotes is an
// unexpected character.
bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

class Lexer {
public:
    Lexer(const String& resource, std::string_view text) : resource_(resource), text_(text) {}

    Token Next() {
        SkipSpace();
        Token token;
        token.line = line_;
        if (pos_ >= text_.size()) return token;
        const char c = text_[pos_];
        const std::size_t start = pos_;
        if (IsLetter(c)) {
            token.kind = Token::Kind::Identifier;
            while (pos_ < text_.size() && (IsLetter(text_[pos_]) || IsDigit(text_[pos_]) || text_[pos_] == '.')) ++pos_;
            token.text = text_.substr(start, pos_ - start);
        } else if (IsDigit(c) || c == '-' || c == '+') {
            token.kind = Token::Kind::Integer;
            ++pos_;
            // A sign directly before a digit belongs to the number, so -12 is one token; '+'
            // before a space or a quote becomes a symbol, and '-' there is a fault.
            if (!IsDigit(c) && (pos_ >= text_.size() || !IsDigit(text_[pos_]))) {
                if (c != '+') Fail("a sign without a number");
                token.kind = Token::Kind::Symbol;  // '+' alone joins strings
            }
            while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
            token.text = text_.substr(start, pos_ - start);
        } else if (c == '\'' || c == '#') {
            token.kind = Token::Kind::String;
            token.characters = ReadString();
        } else if (c == '=' || c == ':' || c == '[' || c == ']' || c == ',') {
            token.kind = Token::Kind::Symbol;
            token.text = text_.substr(pos_++, 1);
        } else {
            Fail("unexpected character '" + String(1, c) + "'");
        }
        return token;
    }

    [[noreturn]] void Fail(const String& fault) const { ThrowFormError(resource_, line_, fault); }

private:
    void SkipSpace() {
        while (pos_ < text_.size() &&
               (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\r' || text_[pos_] == '\n')) {
            if (text_[pos_++] == '\n') ++line_;
        }
    }

    // Quoted pieces ('' for a quote) and #nnn characters, written together;
    // each run of plain characters is taken whole.
    String ReadString() {
        // 'It''s'#33 gives It's! here: the doubled quote adds one quote, the single one closes the
        // piece, and #33 adds the character of that code.
        String result;
        while (pos_ < text_.size()) {
            if (text_[pos_] == '\'') {
                ++pos_;
                for (;;) {
                    // Line ends are searched for too, so a string left open fails on its own line
                    // instead of swallowing the next ones. It also keeps line_ right, since only
                    // SkipSpace counts lines.
                    const std::size_t end = text_.find_first_of("'\r\n", pos_);
                    if (end == std::string_view::npos || text_[end] != '\'') Fail("a string without its closing quote");
                    result.append(text_.substr(pos_, end - pos_));
                    pos_ = end + 1;
                    if (pos_ >= text_.size() || text_[pos_] != '\'') break;
                    result += '\'';  // '' within the quotes
                    ++pos_;
                }
            } else if (text_[pos_] == '#') {
                ++pos_;
                const std::size_t start = pos_;
                while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
                int code = 0;
                const auto [end, error] = std::from_chars(text_.data() + start, text_.data() + pos_, code);
                // The first test catches a '#' without digits, the second a number too large for
                // int, such as #99999999999.
                if (start == pos_ || error != std::errc() || code > 255) {
                    Fail("a character code #" + String(text_.substr(start, pos_ - start)) + " outside 0 to 255");
                }
                result += static_cast<char>(code);
            } else {
                break;
            }
        }
        return result;
    }

    const String& resource_;
    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

class Parser {
public:
    // Reads the first token at once, so that current_ is valid before a method looks at it.
    Parser(const String& resource, std::string_view text) : resource_(resource), lexer_(resource, text) { Advance(); }

    FormObject ReadRoot() {
        FormObject root = ReadObject();
        if (current_.kind != Token::Kind::End) ThrowAt(current_.line, "text after the end of the form");
        return root;
    }

private:
    void Advance() { current_ = lexer_.Next(); }

    bool IsWord(const char* word) const { return current_.kind == Token::Kind::Identifier && current_.text == word; }

    bool IsSymbol(const char* symbol) const { return current_.kind == Token::Kind::Symbol && current_.text == symbol; }

    [[noreturn]] void Expected(const String& what) const {
        String found = "the end of the text";
        if (current_.kind == Token::Kind::String) {
            found = "'" + current_.characters + "'";
        } else if (current_.kind != Token::Kind::End) {
            found = "'" + String(current_.text) + "'";
        }
        ThrowAt(current_.line, what + " expected, " + found + " found");
    }

    [[noreturn]] void ThrowAt(int line, const String& fault) const { ThrowFormError(resource_, line, fault); }

    String ExpectName(const String& what) {
        // The lexer lets dots into identifiers; they are refused here, so Font.Height can name a
        // property but not an object, a class, a value or a set element.
        if (current_.kind != Token::Kind::Identifier || current_.text.find('.') != std::string_view::npos) {
            Expected(what);
        }
        String name(current_.text);
        Advance();
        return name;
    }

    void ExpectSymbol(const char* symbol) {
        // Built with append: "'" + symbol + "'" trips a false -Wrestrict in GCC 12 for i686.
        if (!IsSymbol(symbol)) Expected(String("'").append(symbol).append("'"));
        Advance();
    }

    // Deeper than any real form; past it a description could exhaust the stack.
    static constexpr int kMaxDepth = 64;

    FormObject ReadObject(int depth = 1) {
        if (!IsWord("object")) Expected("'object'");
        // The root is depth 1, so 64 levels pass and the 65th 'object' throws before recursing
        // further.
        if (depth > kMaxDepth) {
            ThrowAt(current_.line, "objects nested deeper than " + std::to_string(kMaxDepth) + " levels");
        }
        FormObject object;
        object.line = current_.line;
        Advance();
        object.name = ExpectName("a name");
        ExpectSymbol(":");
        object.className = ExpectName("a class name");
        for (;;) {
            if (current_.kind == Token::Kind::End) {
                // Gives the line where the innermost open object began, as the end of the text
                // would not tell which 'end' is missing.
                ThrowAt(object.line, "object " + object.name + " has no 'end'");
            }
            // Tested before properties, so neither 'end' nor 'object' can be a property name.
            if (IsWord("end")) {
                Advance();
                return object;
            }
            if (IsWord("object")) {
                object.children.push_back(ReadObject(depth + 1));
                continue;
            }
            if (current_.kind != Token::Kind::Identifier) Expected("a property, 'object' or 'end'");
            FormProperty property;
            property.line = current_.line;
            // Taken directly, not through ExpectName, because a property name may have dots.
            property.name = String(current_.text);
            Advance();
            ExpectSymbol("=");
            property.value = ReadValue();
            // Properties and child objects may alternate in the text, but each list keeps only its
            // own order; repeated names are all kept.
            object.properties.push_back(std::move(property));
        }
    }

    FormValue ReadValue() {
        FormValue value;
        switch (current_.kind) {
            case Token::Kind::Integer: {
                value.kind = FormValue::Kind::Integer;
                const std::string_view digits = current_.text;
                // from_chars takes a leading '-' but no '+', so +5 is read from the 5 on; the
                // lexer has made sure that a digit follows the sign.
                const char* first = digits.data() + (digits[0] == '+' ? 1 : 0);
                const auto [end, error] = std::from_chars(first, digits.data() + digits.size(), value.integer);
                // The target is 32 bits wide: 2147483647 passes, 2147483648 is a fault.
                if (error != std::errc()) ThrowAt(current_.line, "the number " + String(digits) + " is out of range");
                Advance();
                return value;
            }
            case Token::Kind::String:
                value.kind = FormValue::Kind::String;
                value.text = std::move(current_.characters);
                Advance();
                // Pieces joined with '+', also across lines.
                while (IsSymbol("+")) {
                    Advance();
                    if (current_.kind != Token::Kind::String) Expected("a string after '+'");
                    value.text += current_.characters;
                    Advance();
                }
                return value;
            case Token::Kind::Identifier:
                value.kind = FormValue::Kind::Identifier;
                value.text = ExpectName("a value");
                return value;
            case Token::Kind::Symbol:
                if (IsSymbol("[")) return ReadSet();
                // A symbol other than '[' leaves the switch for the error below, as does the end
                // of the text.
                break;
            case Token::Kind::End: break;
        }
        Expected("a value");
    }

    FormValue ReadSet() {
        FormValue value;
        value.kind = FormValue::Kind::Set;
        Advance();
        if (IsSymbol("]")) {
            Advance();
            return value;
        }
        for (;;) {
            // After a comma a name has to follow, so [a, b] is read but [a,] is refused.
            value.items.push_back(ExpectName("a set element"));
            if (IsSymbol(",")) {
                Advance();
                continue;
            }
            ExpectSymbol("]");
            return value;
        }
    }

    const String& resource_;
    Lexer lexer_;
    Token current_;
};

}  // namespace

void ThrowFormError(const String& resource, int line, const String& fault) {
    throw Exception(resource + ", line " + std::to_string(line) + ": " + fault);
}

// The parser refers to both arguments and lives only for this call; the tree holds strings of its
// own, so it may outlive the text.
FormObject ReadFormDescription(const String& resource, std::string_view text) {
    return Parser(resource, text).ReadRoot();
}

}  // namespace vcl
