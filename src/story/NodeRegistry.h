#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "engine/Json.h"
#include "story/Node.h"

namespace Assets::Scripts::Cutscene {

// The graph node classes by their "$type" name, open to every subsystem's nodes. A class T derives from
// ActionNode, ConditionNode or Tooltips::TooltipData and has `static constexpr std::string_view ClassName`
// and `static constexpr NodeGroupAttribute Group` (the editor's menu group); its own authored fields are its
// ENGINE_JSON_FIELDS (none when it has no such list), read after the base's (name, DoNotWaitForFinish).
// Run-time fields are never read.
class NodeRegistry {
public:
    template <class T>
    static void Register() {
        Add(
            std::string(T::ClassName), T::kKind, typeid(T),
            [](const Engine::Json& json, std::string& error) -> std::shared_ptr<Node> {
                auto base = Engine::FromJson<typename T::Authored>(json, &error);
                if (!base) return nullptr;
                std::shared_ptr<T> node;
                if constexpr (Engine::detail::JsonRecord<T>) {
                    auto own = Engine::FromJson<T>(json, &error);
                    if (!own) return nullptr;
                    node = std::make_shared<T>(std::move(*own));
                } else {
                    node = std::make_shared<T>();
                }
                node->SetAuthored(*base);
                return node;
            },
            [](const Node& node) {
                const T& typed = static_cast<const T&>(node);
                Engine::Json json = Engine::ToJson(typed.GetAuthored());
                if constexpr (Engine::detail::JsonRecord<T>) json.update(Engine::ToJson(typed));
                return json;
            });
    }

    // The node of the object `json` as a node of kind T (ActionNode, ConditionNode, TooltipData); null, with
    // `error` saying why, for an entry that is not an object, has no "$type", names an unknown class or one
    // of the other kind, or has a field of the wrong type.
    template <class T>
    static std::shared_ptr<T> Make(const Engine::Json& json, std::string& error) {
        return std::static_pointer_cast<T>(Make(json, T::kKind, error));
    }
    // The node's authored fields with its "$type".
    static Engine::Json Write(const Node& node);
    // A new node of the same class made from the node's authored fields.
    static std::shared_ptr<Node> Clone(const Node& node);
    // The registered name of the node's class; the C++ type name of an unregistered one.
    static std::string ClassName(const Node& node);

private:
    using Read = std::function<std::shared_ptr<Node>(const Engine::Json&, std::string&)>;
    using WriteFields = std::function<Engine::Json(const Node&)>;

    static void Add(std::string className, NodeKind kind, std::type_index type, Read read, WriteFields write);
    static std::shared_ptr<Node> Make(const Engine::Json& json, NodeKind kind, std::string& error);
};

}  // namespace Assets::Scripts::Cutscene
