#include "interop/json_value.h"

namespace scorivel {

namespace {

class JsonParser {
public:
    JsonParser(std::string_view text, int maxDepth) : text_(text), maxDepth_(maxDepth) {}

    JsonParseResult parse()
    {
        JsonParseResult result;
        skipBlanks();
        if (!value(result.value, 0)) {
            result.errorLine = line_;
            result.error = error_;
            return result;
        }
        skipBlanks();
        if (at_ != text_.size()) {
            result.errorLine = line_;
            result.error = "JSON : texte après la fin du document";
            return result;
        }
        result.ok = true;
        return result;
    }

private:
    std::string_view text_;
    int maxDepth_;
    std::size_t at_ = 0;
    int line_ = 1;
    std::string error_;

    bool fail(std::string reason)
    {
        error_ = "JSON : " + std::move(reason);
        return false;
    }

    void skipBlanks()
    {
        while (at_ < text_.size()) {
            const char ch = text_[at_];
            if (ch == '\n')
                ++line_;
            else if (ch != ' ' && ch != '\t' && ch != '\r')
                return;
            ++at_;
        }
    }

    bool literal(std::string_view word)
    {
        if (text_.substr(at_, word.size()) != word)
            return fail("valeur inconnue");
        at_ += word.size();
        return true;
    }

    bool value(JsonValue& v, int depth)
    {
        if (at_ >= text_.size())
            return fail("fin du texte au lieu d'une valeur");
        v.line = line_;
        const char ch = text_[at_];
        switch (ch) {
        case '{':
            return object(v, depth + 1);
        case '[':
            return array(v, depth + 1);
        case '"':
            v.kind = JsonValue::Kind::String;
            return string(v.text);
        case 't':
            v.kind = JsonValue::Kind::Boolean;
            v.boolean = true;
            return literal("true");
        case 'f':
            v.kind = JsonValue::Kind::Boolean;
            return literal("false");
        case 'n':
            return literal("null");
        default:
            v.kind = JsonValue::Kind::Number;
            return number(v.text);
        }
    }

    bool object(JsonValue& v, int depth)
    {
        if (depth > maxDepth_)
            return fail("imbrication trop profonde");
        v.kind = JsonValue::Kind::Object;
        ++at_;
        skipBlanks();
        if (at_ < text_.size() && text_[at_] == '}') {
            ++at_;
            return true;
        }
        while (true) {
            skipBlanks();
            if (at_ >= text_.size() || text_[at_] != '"')
                return fail("nom de membre attendu");
            std::string key;
            JsonValue member;
            if (!string(key))
                return false;
            skipBlanks();
            if (at_ >= text_.size() || text_[at_] != ':')
                return fail("« : » attendu");
            ++at_;
            skipBlanks();
            if (!value(member, depth))
                return false;
            v.keys.push_back(std::move(key));
            v.items.push_back(std::move(member));
            skipBlanks();
            if (at_ < text_.size() && text_[at_] == ',') {
                ++at_;
                continue;
            }
            if (at_ < text_.size() && text_[at_] == '}') {
                ++at_;
                return true;
            }
            return fail("« , » ou « } » attendu");
        }
    }

    bool array(JsonValue& v, int depth)
    {
        if (depth > maxDepth_)
            return fail("imbrication trop profonde");
        v.kind = JsonValue::Kind::Array;
        ++at_;
        skipBlanks();
        if (at_ < text_.size() && text_[at_] == ']') {
            ++at_;
            return true;
        }
        while (true) {
            skipBlanks();
            JsonValue item;
            if (!value(item, depth))
                return false;
            v.items.push_back(std::move(item));
            skipBlanks();
            if (at_ < text_.size() && text_[at_] == ',') {
                ++at_;
                continue;
            }
            if (at_ < text_.size() && text_[at_] == ']') {
                ++at_;
                return true;
            }
            return fail("« , » ou « ] » attendu");
        }
    }

    static void appendUtf8(std::string& out, std::uint32_t code)
    {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    bool hex4(std::uint32_t& code)
    {
        if (at_ + 4 > text_.size())
            return fail("échappement \\u incomplet");
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const char ch = text_[at_++];
            code <<= 4;
            if (ch >= '0' && ch <= '9')
                code |= static_cast<std::uint32_t>(ch - '0');
            else if (ch >= 'a' && ch <= 'f')
                code |= static_cast<std::uint32_t>(ch - 'a' + 10);
            else if (ch >= 'A' && ch <= 'F')
                code |= static_cast<std::uint32_t>(ch - 'A' + 10);
            else
                return fail("échappement \\u invalide");
        }
        return true;
    }

    bool string(std::string& out)
    {
        ++at_;
        while (true) {
            if (at_ >= text_.size())
                return fail("chaîne non fermée");
            const char ch = text_[at_++];
            if (ch == '"')
                return true;
            if (static_cast<unsigned char>(ch) < 0x20)
                return fail("caractère de contrôle dans une chaîne");
            if (ch != '\\') {
                out += ch;
                continue;
            }
            if (at_ >= text_.size())
                return fail("chaîne non fermée");
            const char escape = text_[at_++];
            switch (escape) {
            case '"':
            case '\\':
            case '/':
                out += escape;
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                std::uint32_t code = 0;
                if (!hex4(code))
                    return false;
                if (code >= 0xD800 && code <= 0xDBFF) {
                    std::uint32_t low = 0;
                    if (text_.substr(at_, 2) != "\\u")
                        return fail("demi-caractère UTF-16 seul");
                    at_ += 2;
                    if (!hex4(low))
                        return false;
                    if (low < 0xDC00 || low > 0xDFFF)
                        return fail("demi-caractère UTF-16 seul");
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                } else if (code >= 0xDC00 && code <= 0xDFFF) {
                    return fail("demi-caractère UTF-16 seul");
                }
                appendUtf8(out, code);
                break;
            }
            default:
                return fail("échappement inconnu");
            }
        }
    }

    bool digits()
    {
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9')
            ++at_;
        return at_ > start;
    }

    bool number(std::string& out)
    {
        const std::size_t start = at_;
        if (at_ < text_.size() && text_[at_] == '-')
            ++at_;
        if (at_ < text_.size() && text_[at_] == '0')
            ++at_;
        else if (!digits())
            return fail("valeur attendue");
        if (at_ < text_.size() && text_[at_] == '.') {
            ++at_;
            if (!digits())
                return fail("chiffres attendus après le point");
        }
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            ++at_;
            if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-'))
                ++at_;
            if (!digits())
                return fail("exposant sans chiffres");
        }
        out = std::string(text_.substr(start, at_ - start));
        return true;
    }
};

} // namespace

const JsonValue* JsonValue::member(std::string_view key) const
{
    if (kind != Kind::Object)
        return nullptr;
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key)
            return &items[i];
    return nullptr;
}

std::optional<std::int64_t> JsonValue::integer() const
{
    if (kind != Kind::Number || text.empty())
        return std::nullopt;
    std::string_view digits = text;
    const bool negative = digits.front() == '-';
    if (negative)
        digits.remove_prefix(1);
    if (digits.empty() || digits.size() > 18)
        return std::nullopt;
    std::int64_t value = 0;
    for (char ch : digits) {
        if (ch < '0' || ch > '9')
            return std::nullopt;
        value = value * 10 + (ch - '0');
    }
    return negative ? -value : value;
}

JsonParseResult parseJson(std::string_view text, int maxDepth)
{
    return JsonParser(text, maxDepth).parse();
}

std::string jsonQuoted(std::string_view utf8)
{
    std::string out = "\"";
    for (char ch : utf8) {
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (byte < 0x20) {
            static constexpr char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

} // namespace scorivel
