// The numeric codes the report library takes, and its colour palette.
//
// Line styles, weights and horizontal alignments are those of the
// spreadsheet application's object model; colours are indexes into its
// standard palette of 56 colours.
#pragma once

// Line styles (CellOutLine, CellOutLineAll).
constexpr long XL_LINE_CONTINUOUS = 1;
constexpr long XL_LINE_DOUBLE = -4119;
constexpr long XL_LINE_NONE = -4142;

// Line weights.
constexpr long XL_WEIGHT_HAIRLINE = 1;
constexpr long XL_WEIGHT_THIN = 2;
constexpr long XL_WEIGHT_MEDIUM = 3;
constexpr long XL_WEIGHT_THICK = 4;

// Horizontal alignments (SetHoriAlign).
constexpr long XL_ALIGN_GENERAL = 0;
constexpr long XL_ALIGN_LEFT = 1;
constexpr long XL_ALIGN_CENTER = 2;
constexpr long XL_ALIGN_RIGHT = 3;
constexpr long XL_ALIGN_FILL = 4;
constexpr long XL_ALIGN_JUSTIFY = 5;
constexpr long XL_ALIGN_CENTER_ACROSS = 6;  // centred across the selection
constexpr long XL_ALIGN_DISTRIBUTED = 7;

// Colours (SetCellColor): a palette index 1 to 56; XL_COLOR_NONE or 0
// removes the shading.
constexpr long XL_COLOR_NONE = -4142;
constexpr long XL_COLOR_BLACK = 1;
constexpr long XL_COLOR_CAPTION = 34;  // light turquoise of the caption rows
constexpr long XL_PALETTE_SIZE = 56;

// The colour of palette index nIndex as 0xRRGGBB, or -1 outside 1 to 56.
long XLPaletteRgb(long nIndex);
