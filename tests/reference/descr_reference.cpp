// The fuzz target's reference: plain loops over the rules.
#include "tests/reference/descr_reference.h"

namespace reference {

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    bool open = false;  // some of the current line has been read
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            line.push_back(c);
            open = true;
            continue;
        }
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        lines.push_back(line);
        line.clear();
        open = false;
    }
    if (open) lines.push_back(line);
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines, bool lineTag) {
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lineTag && i > 0) joined += "|n";
        joined += lines[i];
    }
    return joined;
}

namespace {

bool OccursAt(std::string_view text, std::size_t at, std::string_view name) {
    if (text.size() - at < name.size()) return false;
    for (std::size_t k = 0; k < name.size(); ++k)
        if (text[at + k] != name[k]) return false;
    return true;
}

}  // namespace

std::optional<std::string> ApplyEntries(std::string text, const std::vector<std::string>& entries,
                                        std::size_t maxSize) {
    for (const auto& entry : entries) {
        const std::size_t eq = entry.find('=');
        if (eq == std::string::npos || eq == 0) continue;
        const std::string_view name(entry.data(), eq);
        const std::string_view value = std::string_view(entry).substr(eq + 1);
        std::vector<std::size_t> taken;
        for (std::size_t at = 0; at < text.size();) {
            if (OccursAt(text, at, name)) {
                taken.push_back(at);
                at += name.size();
            } else {
                ++at;
            }
        }
        if (taken.empty()) continue;
        if (value.size() > name.size() && text.size() + taken.size() * (value.size() - name.size()) > maxSize)
            return std::nullopt;
        std::string out;
        std::size_t from = 0;
        for (const std::size_t at : taken) {
            out.append(text, from, at - from).append(value);
            from = at + name.size();
        }
        out.append(text, from);
        text = std::move(out);
    }
    return text;
}

std::optional<std::u32string> DecodeUtf8(std::string_view text) {
    std::u32string points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t point = 0;
        char32_t least = 0;
        if (lead < 0x80) {
            length = 1, point = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2, point = lead & 0x1Fu, least = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3, point = lead & 0x0Fu, least = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4, point = lead & 0x07u, least = 0x10000;
        } else {
            return std::nullopt;
        }
        if (text.size() - i < length) return std::nullopt;
        for (std::size_t k = 1; k < length; ++k) {
            const auto trail = static_cast<unsigned char>(text[i + k]);
            if ((trail & 0xC0u) != 0x80u) return std::nullopt;
            point = (point << 6) | (trail & 0x3Fu);
        }
        if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return std::nullopt;
        points.push_back(point);
        i += length;
    }
    return points;
}

namespace {

void AppendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out.push_back(static_cast<char>(point));
    } else if (point < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (point >> 6)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else if (point < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (point >> 12)));
        out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (point >> 18)));
        out.push_back(static_cast<char>(0x80 | ((point >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    }
}

}  // namespace

std::string SwapLookAlikes(const std::u32string& points) {
    struct TPair {
        char32_t Cyrillic;
        char32_t Latin;
    };
    static constexpr TPair kPairs[] = {
        {U'а', U'a'}, {U'А', U'A'}, {U'е', U'e'}, {U'о', U'o'}, {U'р', U'p'}, {U'с', U'c'},
        {U'Н', U'H'}, {U'В', U'B'}, {U'М', U'M'}, {U'С', U'C'}, {U'Х', U'X'}, {U'х', U'x'},
        {U'К', U'K'}, {U'О', U'O'}, {U'Т', U'T'}, {U'Р', U'P'}, {U'Е', U'E'},
    };
    std::string out;
    for (char32_t point : points) {
        for (const auto& pair : kPairs) {
            if (point == pair.Cyrillic) {
                point = pair.Latin;
                break;
            }
        }
        AppendUtf8(out, point);
    }
    return out;
}

}  // namespace reference
