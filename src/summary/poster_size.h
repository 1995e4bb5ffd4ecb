// The size of a poster made of sheets of the host's current paper, in the user's unit.
#pragma once

#include "hostapi/host_services.h"

#include <optional>

enum class PaperDirection { Across, Down };

// As the paper is turned, in the length_unit that a field of the configuration record names.
float PaperExtent(CApiDataManager& data, PaperDirection direction, ConfigView::Field unitSetting);

// In the summary's unit, and times `factor`.
float GetPaperWidth(CApiDataManager& data, uint32_t factor);
float GetPaperHeight(CApiDataManager& data, uint32_t factor);

// "pages - width x height unit"; empty without a configuration record. A poster with twice as many rows as
// columns, or the reverse, has its sheets turned: X2 then doubles the width, Y2 the height.
WideText FormatPosterSize(CApiDataManager& data, uint32_t columns, uint32_t rows);
WideText FormatPosterSizeX2(CApiDataManager& data, uint32_t columns, uint32_t rows);
WideText FormatPosterSizeY2(CApiDataManager& data, uint32_t columns, uint32_t rows);

// The text for a value of poster_block::kLayout; nothing for a layout that the driver does not offer.
std::optional<WideText> PosterSizeText(CApiDataManager& data, uint32_t layout);
