/*
 * Reads XML text through pugixml and answers name-based queries over the parsed tree. Parse
 * records where each line starts, then parses; the resulting document owns both, and the elements
 * it hands out are light handles that point back into them. Searches from the document and from a
 * single element share one tree walk. The line table serves parse errors and Line alike.
 */
#include "engine/Xml.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Text.h"

namespace Engine {

std::string XmlElement::Name() const {
    return node_.name();
}

std::string XmlElement::FirstAttributeValue() const {
    // pugixml's null handles answer with empty strings, so a missing attribute needs no check
    // here.
    return node_.first_attribute().value();
}

// When a name occurs twice, the first attribute wins.
std::optional<std::string> XmlElement::Attribute(std::string_view name) const {
    for (const pugi::xml_attribute attribute : node_.attributes())
        if (name == attribute.name()) return std::string(attribute.value());
    return std::nullopt;
}

std::optional<std::string> XmlElement::Text() const {
    std::string text;
    // Text and CDATA pieces are joined in order, so text split by a comment comes back whole; an
    // element without children gives an empty text, not nullopt.
    for (const pugi::xml_node child : node_.children()) {
        if (child.type() == pugi::node_element) return std::nullopt;
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
    }
    return Engine::Text::Trim(text);
}

namespace {

// The line, from 1, of a byte offset.
int LineAt(const std::vector<std::size_t>& lineStarts, std::size_t offset) {
    return static_cast<int>(std::upper_bound(lineStarts.begin(), lineStarts.end(), offset) -
                            lineStarts.begin());
}

// Every element of that name below `top` in document order (pre-order, without recursion, so deep documents
// cannot exhaust the stack).
std::vector<XmlElement> ElementsBelow(pugi::xml_node top, std::string_view name,
                                      const std::vector<std::size_t>* lineStarts) {
    std::vector<XmlElement> found;
    pugi::xml_node node = top.first_child();
    while (node) {
        if (node.type() == pugi::node_element && name == node.name()) found.emplace_back(node, lineStarts);
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node && node != top && !node.next_sibling()) node = node.parent();
        // The climb has come back to `top`, whose own siblings lie outside the search.
        if (node == top) break;
        if (node) node = node.next_sibling();
    }
    return found;
}

}  // namespace

std::vector<XmlElement> XmlElement::Descendants(std::string_view name) const {
    return ElementsBelow(node_, name, lineStarts_);
}

std::size_t XmlElement::Offset() const {
    const std::ptrdiff_t offset = node_.offset_debug();
    return offset < 0 ? 0 : static_cast<std::size_t>(offset);
}

int XmlElement::Line() const {
    return lineStarts_ ? LineAt(*lineStarts_, Offset()) : 0;
}

std::optional<XmlDocument> XmlDocument::Parse(std::string_view text, std::string* error) {
    // Held on the heap so that the elements' pointers to the line table stay valid when the
    // XmlDocument is moved.
    auto parsed = std::make_unique<Parsed>();
    parsed->lineStarts.push_back(0);
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') parsed->lineStarts.push_back(i + 1);
    // parse_default leaves out parse_doctype: the DOCTYPE is skipped, not kept or interpreted.
    const pugi::xml_parse_result result =
        parsed->document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_auto);
    if (!result) {
        const int line =
            LineAt(parsed->lineStarts, static_cast<std::size_t>(std::max<std::ptrdiff_t>(result.offset, 0)));
        const std::string message = "Cannot parse XML at line " + std::to_string(line) + ", offset " +
                                    std::to_string(result.offset) + ": " + result.description();
        if (error)
            *error = message;
        else
            Debug::LogError(message);
        return std::nullopt;
    }
    return XmlDocument(std::move(parsed));
}

std::vector<XmlElement> XmlDocument::ElementsNamed(std::string_view name) const {
    return ElementsBelow(parsed_->document, name, &parsed_->lineStarts);
}

}  // namespace Engine
