// A language sheet (XML). A sheet that reads, written out again, reads back to the same texts.

#include "FuzzSupport.h"
#include "core/localization/Language.h"

namespace {

// Characters the XML reader would change or refuse, as character references.
std::string XmlEscaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || c == '<' || c == '>' || c == '&' || c == '"' || c == '\'')
            out += "&#" + std::to_string(u) + ";";
        else
            out += c;
    }
    return out;
}

// The entities the sheet reader decodes once more after the XML reader.
std::string SheetEscaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Init();
    std::string error;
    const auto sheet = Language::ReadSheet(Fuzz::AsText(data, size), error);
    if (!sheet) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    std::string written = "<language>";
    for (const auto& [key, text] : *sheet)
        written += "<entry key=\"" + XmlEscaped(key) + "\">" + XmlEscaped(SheetEscaped(text)) + "</entry>";
    written += "</language>";
    const auto again = Language::ReadSheet(written, error);
    FUZZ_CHECK(again && *again == *sheet);
    return 0;
}
