// Resource ids of Zentavo.
#pragma once

// Menu, accelerators, tool bar (its button strip) and the frame icon.
#define IDR_MAINFRAME                        128

// Form label bitmaps on screen.
#define IDB_DATE_BOX                         154
#define IDB_TABLE_HEAD_BAR                   156
#define IDB_PRINTED_STAMP                    157
#define IDB_ROW_BAR                          167
#define IDB_ARCHIVED_INVOICE_BADGE           220
#define IDB_DATE_BOX_INK_SAVING              228
#define IDB_TABLE_HEAD_BAR_INK_SAVING        229
#define IDB_ROW_BAR_INK_SAVING               230

// Form label bitmaps on paper.
#define IDB_PAPER_DATE_BOX                   175
#define IDB_PAPER_ROW_BAR                    176
#define IDB_PAPER_TABLE_HEAD_BAR             177
#define IDB_PAPER_DATE_BOX_INK_SAVING        231
#define IDB_PAPER_ROW_BAR_INK_SAVING         232
#define IDB_PAPER_TABLE_HEAD_BAR_INK_SAVING  233

// About box, welcome box and update notice.
#define IDB_CONTACT_LABEL                    208
#define IDB_UPDATE_LABEL                     214
#define IDB_MAKER_LOGO                       235
#define IDB_UPDATE_AVAILABLE                 217
#define IDB_UPDATE_SEARCH                    218
#define IDC_POINTING_HAND                    209

// Entry dialog.
#define IDB_NAME_LABEL                       186
#define IDB_FIRST_NAME_LABEL                 187
#define IDB_STREET_LABEL                     188
#define IDB_TOWN_LABEL                       189
#define IDB_QUANTITY_HEAD                    190
#define IDB_UNIT_HEAD                        191
#define IDB_LINE_PRICE_HEAD                  192
#define IDB_UNIT_PRICE_HEAD                  193
#define IDB_DESCRIPTION_HEAD                 194
#define IDB_NET_TOTAL_LABEL                  195
#define IDB_VAT_AMOUNT_LABEL                 196
#define IDB_GROSS_TOTAL_LABEL                197
#define IDB_PAGE_1_INDICATOR                 205
#define IDB_PAGE_2_INDICATOR                 206
#define IDB_CUSTOMER_ADDRESS_HEAD            215

// The dialogs' one-colour sky-blue background.
#define IDB_DIALOG_BACKGROUND                198

// Product list, settings and auxiliary dialogs.
#define IDB_PRODUCT_LINE_1_LABEL             199
#define IDB_PRODUCT_LINE_2_LABEL             200
#define IDB_PRODUCT_UNIT_LABEL               201
#define IDB_PRODUCT_PRICE_LABEL              202
#define IDB_PRODUCT_SHORT_NOTE_LABEL         203
#define IDB_SHIFT_PIXELS_LABEL               204
#define IDB_BACKUP_TITLE                     210
#define IDB_LAYOUT_BARS_PREVIEW              169
#define IDB_LAYOUT_LINES_PREVIEW             170
#define IDB_LAYOUT_PLAIN_PREVIEW             171
#define IDB_INVOICE_NUMBER_RAISED            134

// Button icons.
#define IDI_CANCEL                           240
#define IDI_OK                               241
#define IDI_CALCULATOR                       242
#define IDI_CALENDAR                         243
