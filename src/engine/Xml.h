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
    explicit XmlElement(pugi::xml_node node) : node_(node) {}

    std::string Name() const;
    // The value of the element's first attribute, whatever its name; empty when it has none.
    std::string FirstAttributeValue() const;
    // The element's text with entities decoded and white space trimmed at both ends; nullopt when the element
    // holds child elements.
    std::optional<std::string> Text() const;

private:
    pugi::xml_node node_;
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
    explicit XmlDocument(std::unique_ptr<pugi::xml_document> document) : document_(std::move(document)) {}
    std::unique_ptr<pugi::xml_document> document_;
};

}  // namespace Engine
