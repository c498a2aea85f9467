#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

/// Shows a large picture on its object's image, and loads it no sooner than that.
///
/// Fields: bytes (the picture's resource path).
class BytesToImage : public engine::Component {
public:
    static void Describe(engine::Fields<BytesToImage>& fields);

    void OnCreate() override;
    void SetBytes(std::string_view bytes);

private:
    void Show() const;

    std::string m_bytes;
};
