// Asset<T> names a piece of read-only content and loads it on first use.
//
// A T with `static std::shared_ptr<const T> Load(std::string_view name)` and `static bool Exists(std::string_view)`
// reads itself. Any other described T is a data asset: content/data/NAME.yaml, or its fields written in place.
#pragma once

#include "engine/assets/Content.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace engine {

std::string DataFileName(std::string_view name);
/// Fills the instance from a data file, logging its mistakes. False if there is no such file.
bool ReadDataFile(std::string_view name, const TypeInfo& type, void* instance);

template <class T>
concept SelfLoading = requires(std::string_view name) { T::Load(name); };

template <class T>
class Asset {
 public:
  Asset() = default;
  explicit Asset(std::string name) : name_(std::move(name)) {}
  /// One made in code.
  Asset(std::shared_ptr<const T> made, std::string name = {}) : name_(std::move(name)), loaded_(std::move(made)) {}

  static bool Exists(std::string_view name) {
    if constexpr (SelfLoading<T>) {
      return T::Exists(name);
    } else {
      return Content::Current().Exists(DataFileName(name));
    }
  }

  const std::string& Name() const { return name_; }
  /// Whether it names anything; nothing is loaded to answer.
  explicit operator bool() const { return loaded_ || !name_.empty(); }

  /// Whether Get has nothing left to read.
  bool IsLoaded() const { return loaded_ || name_.empty() || Content::Current().IsLoaded(Load, name_); }
  /// Null if unset, or missing (which is logged).
  const T* Get() const {
    if (!loaded_ && !name_.empty()) {
      loaded_ = std::static_pointer_cast<const T>(Content::Current().Load(Load, TypeName<T>(), name_));
    }
    return loaded_.get();
  }
  /// These throw EmptyRefError where Get gives null.
  const T* operator->() const { return &**this; }
  const T& operator*() const {
    if (!Get()) ThrowEmptyRef(TypeName<T>());
    return *loaded_;
  }

  bool operator==(const Asset& other) const {
    return name_ == other.name_ && (!name_.empty() || loaded_ == other.loaded_);
  }

 private:
  static std::shared_ptr<const void> Load(std::string_view name) {
    if constexpr (SelfLoading<T>) {
      return T::Load(name);
    } else {
      auto data = std::make_shared<T>();
      return ReadDataFile(name, TypeOf<T>(), data.get()) ? data : nullptr;
    }
  }

  std::string name_;
  mutable std::shared_ptr<const T> loaded_;
};

template <class T>
struct ValueTraits<Asset<T>> {
  static ValueType Make() {
    auto type = ScalarType<Asset<T>, Named, NameOf>(TypeName<T>());
    type.kind = ValueType::Kind::Asset;
    type.exists = Asset<T>::Exists;
    if constexpr (!SelfLoading<T>) {
      type.record = TypeOf<T>;
      type.emplace = [](void* value) -> void* {
        auto data = std::make_shared<T>();
        *static_cast<Asset<T>*>(value) = Asset<T>(data);
        return data.get();
      };
    }
    return type;
  }

 private:
  static Asset<T> Named(std::string_view name) { return Asset<T>(std::string(name)); }
  static std::string NameOf(const Asset<T>& asset) { return asset.Name(); }
};

}  // namespace engine
