#include "engine/Xml.h"

#include "engine/Log.h"
#include "engine/Text.h"

namespace Engine {

std::string XmlElement::Name() const {
    return node_.name();
}

std::string XmlElement::FirstAttributeValue() const {
    return node_.first_attribute().value();
}

std::optional<std::string> XmlElement::Text() const {
    std::string text;
    for (const pugi::xml_node child : node_.children()) {
        if (child.type() == pugi::node_element) return std::nullopt;
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
    }
    return Engine::Text::Trim(text);
}

std::optional<XmlDocument> XmlDocument::Parse(std::string_view text, std::string* error) {
    auto document = std::make_unique<pugi::xml_document>();
    // parse_default leaves out parse_doctype: the DOCTYPE is skipped, not kept or interpreted.
    const pugi::xml_parse_result result =
        document->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_auto);
    if (!result) {
        const std::string message = std::string("Cannot parse XML at offset ") +
                                    std::to_string(result.offset) + ": " + result.description();
        if (error)
            *error = message;
        else
            Debug::LogError(message);
        return std::nullopt;
    }
    return XmlDocument(std::move(document));
}

std::vector<XmlElement> XmlDocument::ElementsNamed(std::string_view name) const {
    std::vector<XmlElement> found;
    // Pre-order walk without recursion, so deep documents cannot exhaust the stack.
    pugi::xml_node node = document_->first_child();
    while (node) {
        if (node.type() == pugi::node_element && name == node.name()) found.emplace_back(node);
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node && !node.next_sibling()) node = node.parent();
        if (node) node = node.next_sibling();
    }
    return found;
}

}  // namespace Engine
