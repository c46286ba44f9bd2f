#pragma once

#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// An element of an XmlDocument; valid while the document lives.
class XmlElement {
public:
    // `lineStarts`: the offsets at which the document's lines start, for Line.
    XmlElement(pugi::xml_node node, const std::vector<std::size_t>* lineStarts)
        : node_(node), lineStarts_(lineStarts) {}

    std::string Name() const;
    // The value of the element's first attribute, whatever its name; empty when it has none.
    std::string FirstAttributeValue() const;
    // The value of the attribute of that name, entities decoded; nullopt when the element has none (an
    // empty value is "").
    std::optional<std::string> Attribute(std::string_view name) const;
    // The element's text with entities decoded and white space trimmed at both ends; nullopt when the element
    // holds child elements.
    std::optional<std::string> Text() const;
    // Every element of that name inside this one, at any depth, in document order.
    std::vector<XmlElement> Descendants(std::string_view name) const;
    // Where the element's start tag begins in the text: the byte offset, and the line from 1.
    std::size_t Offset() const;
    int Line() const;

private:
    pugi::xml_node node_;
    const std::vector<std::size_t>* lineStarts_;
};

// A parsed XML document. The DOCTYPE, and any DTD in it, is skipped and never processed: entities it declares
// are not defined, so a reference to one (external or not) stays in the text as written and nothing is
// loaded. The predefined entities (&amp; &lt; &gt; &quot; &apos;) and numeric character references are
// decoded.
class XmlDocument {
public:
    // A text that is not well-formed XML gives nullopt and logs an error, or hands the message to the caller
    // instead when it passes an error string.
    static std::optional<XmlDocument> Parse(std::string_view text, std::string* error = nullptr);

    // Every element of that name at any depth, in document order.
    std::vector<XmlElement> ElementsNamed(std::string_view name) const;

private:
    struct Parsed {
        pugi::xml_document document;
        std::vector<std::size_t> lineStarts;
    };
    explicit XmlDocument(std::unique_ptr<Parsed> parsed) : parsed_(std::move(parsed)) {}
    std::unique_ptr<Parsed> parsed_;
};

}  // namespace Engine
