// Sections 1 and 2 of an entry: what sets a profile's device mode apart from the default one. Plain C++.
#pragma once

#include "devmode/devmode_view.h"

// Both append to `out`, and are false when memory is short. A field that `devMode` lacks is left out.
bool BuildSection1(DevModeView devMode, DevModeView defaults, ByteBuffer& out);
bool BuildSection2(DevModeView devMode, DevModeView defaults, ByteBuffer& out);

// A name of the public part as section 2 carries it: its characters and a terminator.
class CarriedName {
public:
    using Field = public_part::Field<Utf16[32]>;

    CarriedName(PublicView fields, Field field);
    [[nodiscard]] ByteSpan Bytes() const { return BytesAt(m_text.text, (m_nLength + 1) * sizeof(Utf16)); }

private:
    TextBuffer<Utf16, 33> m_text;
    size_t m_nLength = 0;
};
