#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Json.h"

// A second save layout: records written member by member under short wire names, from a table of member
// marks that each record declares (its Marks()). The running save does not use it.

// A record that the layout cannot read.
class SaveLayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class MemberOptions { None = 0, DontSerializeDefaultValue = 1, DontSerialize = 2 };

// The mark of one member: its wire name and options. The write and read types are the template arguments
// of Mark below.
struct ExtendedDataMemberAttribute {
    std::string name;
    MemberOptions options = MemberOptions::DontSerializeDefaultValue;
};

namespace SaveLayout {

template <class T>
struct IsList : std::false_type {};
template <class T, class A>
struct IsList<std::vector<T, A>> : std::true_type {};

template <class T>
struct LayoutSerializer;  // the record serializer of a record type, where it has one

template <class T>
concept HasLayoutSerializer = requires {
    typename LayoutSerializer<T>::type;
};

// The generic value writer: records with a serializer of this layout through it, lists element by element,
// everything else through the engine's record mapping.
template <class T>
Engine::Json WriteValue(const T& value);
template <class T>
T ReadValue(const Engine::Json& json);

// Whether the value is the default of its type for DontSerializeDefaultValue: 0, 0.0, false, the empty text;
// a value of any other type is never a default (it is never null).
template <class T>
bool IsDefaultValue(const T& value) {
    if constexpr (std::is_same_v<T, bool>)
        return !value;
    else if constexpr (std::is_arithmetic_v<T>)
        return value == T{};
    else if constexpr (std::is_same_v<T, std::string>)
        return value.empty();
    else
        return false;
}

}  // namespace SaveLayout

// One member of a record type R.
template <class R>
class MemberSerializer {
public:
    virtual ~MemberSerializer() = default;
    virtual Engine::Json WriteValue(const R& record) const = 0;
    virtual bool IgnoreSerialization(const R& record) const = 0;
    // Null sets the member's empty value.
    virtual void ReadValue(const Engine::Json& json, R& record) const = 0;
};

// A member written by the generic value writer and never skipped.
template <class R, class T>
class DataMemberSerializer : public MemberSerializer<R> {
public:
    explicit DataMemberSerializer(T R::*member) : member_(member) {}
    Engine::Json WriteValue(const R& record) const override {
        return SaveLayout::WriteValue(record.*member_);
    }
    bool IgnoreSerialization(const R&) const override { return false; }
    void ReadValue(const Engine::Json& json, R& record) const override {
        record.*member_ = json.is_null() ? T{} : SaveLayout::ReadValue<T>(json);
    }

private:
    T R::*member_;
};

// A marked member of declared type Declared, converted to Write for writing and read as Read.
template <class R, class Declared, class Write, class Read>
class ExtendedDataMemberSerializer : public MemberSerializer<R> {
public:
    ExtendedDataMemberSerializer(Declared R::*member, MemberOptions options)
        : member_(member), options_(options) {}
    Engine::Json WriteValue(const R& record) const override {
        return SaveLayout::WriteValue(Written(record));
    }
    bool IgnoreSerialization(const R& record) const override {
        switch (options_) {
            case MemberOptions::DontSerialize:
                return true;
            case MemberOptions::DontSerializeDefaultValue:
                return SaveLayout::IsDefaultValue(Written(record));
            case MemberOptions::None:
                break;
        }
        return false;
    }
    void ReadValue(const Engine::Json& json, R& record) const override {
        record.*member_ =
            json.is_null() ? Declared{} : static_cast<Declared>(SaveLayout::ReadValue<Read>(json));
    }

private:
    Write Written(const R& record) const {
        if constexpr (std::is_same_v<Write, Declared>)
            return record.*member_;
        else
            return static_cast<Write>(record.*member_);
    }

    Declared R::*member_;
    MemberOptions options_;
};

// A mark in a record's table: the attribute and the way to make the member's serializer.
template <class R>
struct MemberMark {
    ExtendedDataMemberAttribute attribute;
    std::function<std::unique_ptr<MemberSerializer<R>>(const ExtendedDataMemberAttribute&)> make;
};

// Marks member `member` with wire name `name`; Write defaults to the declared type and Read to Write.
template <class Write = void, class Read = void, class R, class Declared>
MemberMark<R> Mark(std::string name, Declared R::*member,
                   MemberOptions options = MemberOptions::DontSerializeDefaultValue) {
    using W = std::conditional_t<std::is_void_v<Write>, Declared, Write>;
    using Rd = std::conditional_t<std::is_void_v<Read>, W, Read>;
    return {{std::move(name), options}, [member](const ExtendedDataMemberAttribute& attribute) {
                return std::make_unique<ExtendedDataMemberSerializer<R, Declared, W, Rd>>(member,
                                                                                          attribute.options);
            }};
}

// Writes and reads records of type R member by member through its member table, in table order.
template <class R>
class BaseSaveItemSerializer {
public:
    virtual ~BaseSaveItemSerializer() = default;

    virtual const std::type_info& SerializedType() const { return typeid(R); }

    // An object of the members that are not skipped. A missing writer or record is an error naming it.
    virtual void Serialize(Engine::Json* writer, const R* value) const {
        if (!writer) throw std::invalid_argument("writer");
        if (!value) throw std::invalid_argument("value");
        Engine::Json out = Engine::Json::object();
        for (const auto& [name, member] : table_)
            if (!member->IgnoreSerialization(*value)) out[name] = member->WriteValue(*value);
        *writer = std::move(out);
    }

    // A new record, with the members the object names; null gives a new record and unknown names are
    // skipped. Anything but an object or null is an error.
    virtual R Deserialize(const Engine::Json& reader) const {
        R record{};
        if (reader.is_null()) return record;
        if (!reader.is_object())
            throw SaveLayoutError("Unexpected token while reading " + std::string(typeid(R).name()) +
                                  ": an object was expected");
        for (const auto& [name, value] : reader.items()) {
            const auto found = index_.find(name);
            if (found == index_.end()) continue;  // read by the dummy member and discarded
            try {
                table_[found->second].second->ReadValue(value, record);
            } catch (const SaveLayoutError& e) {
                throw SaveLayoutError("Member '" + name + "': " + e.what());
            }
        }
        return record;
    }

protected:
    // Adds a member under its wire name; a second member of one wire name is an error.
    void Add(const std::string& name, std::unique_ptr<MemberSerializer<R>> member) {
        if (!index_.emplace(name, table_.size()).second)
            throw std::logic_error("Two members of " + std::string(typeid(R).name()) +
                                   " share the wire name '" + name + "'");
        table_.emplace_back(name, std::move(member));
    }

private:
    std::vector<std::pair<std::string, std::unique_ptr<MemberSerializer<R>>>> table_;
    std::map<std::string, std::size_t, std::less<>> index_;
};

// Fills the member table from the record's marks when it is made.
template <class R>
class ExtendedSaveItemSerializer : public BaseSaveItemSerializer<R> {
public:
    ExtendedSaveItemSerializer() {
        for (const MemberMark<R>& mark : R::Marks())
            this->Add(mark.attribute.name, mark.make(mark.attribute));
    }
};

namespace SaveLayout {

template <class T>
Engine::Json WriteValue(const T& value) {
    if constexpr (HasLayoutSerializer<T>) {
        Engine::Json out;
        typename LayoutSerializer<T>::type().Serialize(&out, &value);
        return out;
    } else if constexpr (IsList<T>::value) {
        Engine::Json out = Engine::Json::array();
        for (const auto& element : value) out.push_back(WriteValue(element));
        return out;
    } else {
        return Engine::ToJson(value);
    }
}

template <class T>
T ReadValue(const Engine::Json& json) {
    if constexpr (HasLayoutSerializer<T>) {
        return typename LayoutSerializer<T>::type().Deserialize(json);
    } else if constexpr (IsList<T>::value) {
        if (!json.is_array()) throw SaveLayoutError("an array was expected");
        T out;
        for (const auto& element : json)
            out.push_back(element.is_null() ? typename T::value_type{}
                                            : ReadValue<typename T::value_type>(element));
        return out;
    } else {
        std::string error;
        auto value = Engine::FromJson<T>(json, &error);
        if (!value) throw SaveLayoutError(error);
        return std::move(*value);
    }
}

}  // namespace SaveLayout

// Names the serializer of a record type for the generic value writer.
#define SAVE_LAYOUT_SERIALIZER(Record, Serializer) \
    template <>                                    \
    struct SaveLayout::LayoutSerializer<Record> {  \
        using type = Serializer;                   \
    };
