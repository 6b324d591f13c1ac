// Resource ids of Zentavo.
#pragma once

// Menu, accelerators, tool bar (its button strip) and the frame icon.
#define IDR_MAINFRAME                        128

// Form label bitmaps on screen.
#define IDB_DATE_BOX                         154
// Bitmap ids need not be consecutive; code must name each one and cannot step from one to the
// next.
#define IDB_TABLE_HEAD_BAR                   156
#define IDB_PRINTED_STAMP                    157
#define IDB_ROW_BAR                          167
#define IDB_ARCHIVED_INVOICE_BADGE           220
// The ink-saving screen bitmaps 228 to 230 are not a fixed distance from 154, 156 and 167, so code
// that switches between the two sets must name every id on both sides.
#define IDB_DATE_BOX_INK_SAVING              228
#define IDB_TABLE_HEAD_BAR_INK_SAVING        229
#define IDB_ROW_BAR_INK_SAVING               230

// Form label bitmaps on paper.
#define IDB_PAPER_DATE_BOX                   175
// The paper bitmaps 175 to 177 and their ink-saving ids 231 to 233 are each 56 apart, in the same
// order: date box, row bar, table head.
#define IDB_PAPER_ROW_BAR                    176
#define IDB_PAPER_TABLE_HEAD_BAR             177
#define IDB_PAPER_DATE_BOX_INK_SAVING        231
#define IDB_PAPER_ROW_BAR_INK_SAVING         232
#define IDB_PAPER_TABLE_HEAD_BAR_INK_SAVING  233

// About box, welcome box and update notice.
#define IDB_CONTACT_LABEL                    208
// A bitmap id and the id of the about-box control that shows it are separate numbers, e.g. 214
// here and 1107 for IDC_UPDATE_LABEL; the same holds for 208 and 1101, and for 235 and 1102.
#define IDB_UPDATE_LABEL                     214
#define IDB_MAKER_LOGO                       235
#define IDB_UPDATE_AVAILABLE                 217
#define IDB_UPDATE_SEARCH                    218
#define IDC_POINTING_HAND                    209

// Entry dialog.
#define IDB_NAME_LABEL                       186
// The entry dialog's label bitmaps run 186 to 197 without gaps, from name to gross total.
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
// These two bitmaps are shown by IDC_ENTRY_PAGE_1_INDICATOR (1100) and IDC_ENTRY_PAGE_2_INDICATOR
// (1099), whose ids run in the reverse order.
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
// The previews run bars, lines, plain (169 to 171), while the radio buttons run lines, bars, plain
// (1068 to 1070). A preview therefore can't be found by adding the layout index to 169: index 0 is
// lines, but 169 is the bars preview.
#define IDB_LAYOUT_BARS_PREVIEW              169
#define IDB_LAYOUT_LINES_PREVIEW             170
#define IDB_LAYOUT_PLAIN_PREVIEW             171
// This bitmap (134) and the dialog IDD_INVOICE_NUMBER_RAISED (135) are different resources with
// adjacent ids.
#define IDB_INVOICE_NUMBER_RAISED            134

// Button icons.
#define IDI_CANCEL                           240
// IDI_OK and IDI_CANCEL are loaded onto the OK and Cancel buttons in the layout dialog's
// OnInitDialog.
#define IDI_OK                               241
#define IDI_CALCULATOR                       242
#define IDI_CALENDAR                         243

// Strings.
#define IDS_OLE_INIT_FAILED                  100

// About box.
#define IDD_ABOUTBOX                         100
#define IDC_CONTACT_LABEL                    1101
#define IDC_MAKER_LOGO                       1102
#define IDC_UPDATE_LABEL                     1107
#define IDC_THANKS_LINE_1                    1118
#define IDC_THANKS_LINE_2                    1119

// Manual entry ("Manuelle Eingabe..."): the rows' controls, row r = 1 to 12.
#define IDD_MANUAL_ENTRY                     181
// Quantity ids are 1028 for row 1, 1064 to 1071 for rows 2 to 9 and 1084 to 1086 for rows 10 to
// 12. A row's id can't be computed from row 1's, so code needs one id per row.
#define IDC_ENTRY_QTY_1                      1028
#define IDC_ENTRY_QTY_2                      1064
#define IDC_ENTRY_QTY_3                      1065
#define IDC_ENTRY_QTY_4                      1066
#define IDC_ENTRY_QTY_5                      1067
#define IDC_ENTRY_QTY_6                      1068
#define IDC_ENTRY_QTY_7                      1069
#define IDC_ENTRY_QTY_8                      1070
#define IDC_ENTRY_QTY_9                      1071
#define IDC_ENTRY_QTY_10                     1084
#define IDC_ENTRY_QTY_11                     1085
#define IDC_ENTRY_QTY_12                     1086
// Unit ids are consecutive, so row r has id 1071 + r; for example, row 12 is 1083.
#define IDC_ENTRY_UNIT_1                     1072
#define IDC_ENTRY_UNIT_2                     1073
#define IDC_ENTRY_UNIT_3                     1074
#define IDC_ENTRY_UNIT_4                     1075
#define IDC_ENTRY_UNIT_5                     1076
#define IDC_ENTRY_UNIT_6                     1077
#define IDC_ENTRY_UNIT_7                     1078
#define IDC_ENTRY_UNIT_8                     1079
#define IDC_ENTRY_UNIT_9                     1080
#define IDC_ENTRY_UNIT_10                    1081
#define IDC_ENTRY_UNIT_11                    1082
#define IDC_ENTRY_UNIT_12                    1083
// Row 1's unit price is 1027, and rows 2 to 12 follow as 1051 + r, e.g. row 2 is 1053.
#define IDC_ENTRY_UNIT_PRICE_1               1027
#define IDC_ENTRY_UNIT_PRICE_2               1053
#define IDC_ENTRY_UNIT_PRICE_3               1054
#define IDC_ENTRY_UNIT_PRICE_4               1055
#define IDC_ENTRY_UNIT_PRICE_5               1056
#define IDC_ENTRY_UNIT_PRICE_6               1057
#define IDC_ENTRY_UNIT_PRICE_7               1058
#define IDC_ENTRY_UNIT_PRICE_8               1059
#define IDC_ENTRY_UNIT_PRICE_9               1060
#define IDC_ENTRY_UNIT_PRICE_10              1061
#define IDC_ENTRY_UNIT_PRICE_11              1062
#define IDC_ENTRY_UNIT_PRICE_12              1063
// Rows 1 to 5 are out of order (1012, 1015, 1013, 1014, 1011); from row 6 on the id is 1010 + r.
#define IDC_ENTRY_DESCRIPTION_1              1012
#define IDC_ENTRY_DESCRIPTION_2              1015
#define IDC_ENTRY_DESCRIPTION_3              1013
#define IDC_ENTRY_DESCRIPTION_4              1014
#define IDC_ENTRY_DESCRIPTION_5              1011
#define IDC_ENTRY_DESCRIPTION_6              1016
#define IDC_ENTRY_DESCRIPTION_7              1017
#define IDC_ENTRY_DESCRIPTION_8              1018
#define IDC_ENTRY_DESCRIPTION_9              1019
#define IDC_ENTRY_DESCRIPTION_10             1020
#define IDC_ENTRY_DESCRIPTION_11             1021
#define IDC_ENTRY_DESCRIPTION_12             1022
// Line totals run 1029 to 1035 for rows 1 to 7 and 1037 to 1041 for rows 8 to 12; the skipped 1036
// is IDC_ENTRY_DELETE_ROW_1.
#define IDC_ENTRY_LINE_TOTAL_1               1029
#define IDC_ENTRY_LINE_TOTAL_2               1030
#define IDC_ENTRY_LINE_TOTAL_3               1031
#define IDC_ENTRY_LINE_TOTAL_4               1032
#define IDC_ENTRY_LINE_TOTAL_5               1033
#define IDC_ENTRY_LINE_TOTAL_6               1034
#define IDC_ENTRY_LINE_TOTAL_7               1035
#define IDC_ENTRY_LINE_TOTAL_8               1037
#define IDC_ENTRY_LINE_TOTAL_9               1038
#define IDC_ENTRY_LINE_TOTAL_10              1039
#define IDC_ENTRY_LINE_TOTAL_11              1040
#define IDC_ENTRY_LINE_TOTAL_12              1041
// Row 1 is 1036, and rows 2 to 12 are 1040 + r, e.g. row 12 is 1052.
#define IDC_ENTRY_DELETE_ROW_1               1036
#define IDC_ENTRY_DELETE_ROW_2               1042
#define IDC_ENTRY_DELETE_ROW_3               1043
#define IDC_ENTRY_DELETE_ROW_4               1044
#define IDC_ENTRY_DELETE_ROW_5               1045
#define IDC_ENTRY_DELETE_ROW_6               1046
#define IDC_ENTRY_DELETE_ROW_7               1047
#define IDC_ENTRY_DELETE_ROW_8               1048
#define IDC_ENTRY_DELETE_ROW_9               1049
#define IDC_ENTRY_DELETE_ROW_10              1050
#define IDC_ENTRY_DELETE_ROW_11              1051
#define IDC_ENTRY_DELETE_ROW_12              1052
#define IDC_ENTRY_CALCULATOR                 1087
#define IDC_ENTRY_CALENDAR                   1113
// The buttons that switch pages are separate from the two indicator controls below them.
#define IDC_ENTRY_SHOW_PAGE_1                1092
#define IDC_ENTRY_SHOW_PAGE_2                1093
#define IDC_ENTRY_PAGE_1_INDICATOR           1100
#define IDC_ENTRY_PAGE_2_INDICATOR           1099
#define IDC_ENTRY_DELETE_ALL                 1096
#define IDC_ENTRY_OPEN_PRODUCT_LIST          1103
// The customer address fields run 1023 to 1026 in the order last name, first name, street, town.
#define IDC_ENTRY_LAST_NAME                  1023
#define IDC_ENTRY_FIRST_NAME                 1024
#define IDC_ENTRY_STREET                     1025
#define IDC_ENTRY_TOWN                       1026
// 1008 is reused by a button in several other dialogs; this causes no clash because each belongs
// to its own dialog.
#define IDC_ENTRY_FROM_DATABASE              1008
#define IDC_ENTRY_DELETE_ADDRESS             1088
// The three totals are consecutive ids, 1089 to 1091; the VAT rate field is 1108.
#define IDC_ENTRY_NET_TOTAL                  1089
#define IDC_ENTRY_VAT_AMOUNT                 1090
#define IDC_ENTRY_GROSS_TOTAL                1091
#define IDC_ENTRY_VAT_RATE                   1108

// Calendar ("Kalender...").
#define IDD_CALENDAR                         148
// 1040 and 1047 also appear in the entry dialog (line total 11, delete row 7) and 1011 in several
// others; this is allowed because these controls sit in different dialogs.
#define IDC_CALENDAR_PICKER_1                1040
#define IDC_CALENDAR_PICKER_2                1047
#define IDC_CALENDAR_EDIT                    1011
#define IDC_CALENDAR_MONTH                   1114

// Letterhead and layout dialog.
#define IDD_LAYOUT                           132
#define IDC_LAYOUT_DELETE_ADDRESS            1008
// The company fields are 1021 to 1025, then email at 1045; the layout dialog lists all six by name
// and doesn't rely on a range.
#define IDC_LAYOUT_COMPANY_NAME              1021
#define IDC_LAYOUT_COMPANY_STREET            1022
#define IDC_LAYOUT_COMPANY_TOWN              1023
#define IDC_LAYOUT_COMPANY_PHONE             1024
#define IDC_LAYOUT_COMPANY_MOBILE            1025
#define IDC_LAYOUT_VAT_ID                    1026
// The bank fields are 1033 to 1035; the layout dialog requires all three before it saves.
#define IDC_LAYOUT_IBAN                      1033
#define IDC_LAYOUT_BIC                       1034
#define IDC_LAYOUT_BANK_NAME                 1035
#define IDC_LAYOUT_TAX_NUMBER                1041
#define IDC_LAYOUT_IMPORT_LOGO               1043
#define IDC_LAYOUT_HEADER_LINE               1044
#define IDC_LAYOUT_COMPANY_EMAIL             1045
// The on/off check boxes are 1046 and 1048 to 1051, with 1064 and 1117 further on.
#define IDC_LAYOUT_SHOW_LOGO                 1046
#define IDC_LAYOUT_SHOW_DELIVERY_DATE        1048
#define IDC_LAYOUT_SHOW_THANKS               1049
#define IDC_LAYOUT_SHOW_TRANSFER_NOTE        1050
#define IDC_LAYOUT_SHOW_NO_DEDUCTION         1051
#define IDC_LAYOUT_HEADER_COLOUR             1058
#define IDC_LAYOUT_SAVE_INVOICES             1064
// The tax id options are 1065 to 1067. The layout dialog's DDX_Radio starts at 1065, and
// FieldsAccepted reads index 0 as tax number, 1 as VAT id and 2 as no display.
#define IDC_LAYOUT_TAX_OPTION_NUMBER         1065
#define IDC_LAYOUT_TAX_OPTION_VAT_ID         1066
#define IDC_LAYOUT_TAX_OPTION_NONE           1067
// The layout dialog's DDX_Radio starts at IDC_LAYOUT_LINES and keeps the chosen index in its
// layout member.
#define IDC_LAYOUT_LINES                     1068
#define IDC_LAYOUT_BARS                      1069
#define IDC_LAYOUT_PLAIN                     1070
// This has the same value as IDC_BACKUP_PROGRESS, in a different dialog.
#define IDC_LAYOUT_PROGRESS                  1071
#define IDC_LAYOUT_VAT_RATE                  1075
// The ink-saving option stands apart from the other check boxes at 1117.
#define IDC_LAYOUT_SAVE_INK                  1117

// Sound and copies dialogs.
#define IDD_SOUND                            140
// The copies dialog's count field sits between two stepping buttons, 1008 and 1036.
#define IDC_SOUND_CHOICE                     1013
#define IDD_COPIES                           174
#define IDC_COPIES_COUNT                     1011
#define IDC_COPIES_MORE                      1008
#define IDC_COPIES_FEWER                     1036

// Logo position dialog.
#define IDD_LOGO_POSITION                    178
// The four arrow buttons are 1008 and 1012 to 1014; the X and Y fields, each with a second field,
// are 1011 and 1015 to 1017.
#define IDC_LOGO_UP                          1008
#define IDC_LOGO_Y                           1011
#define IDC_LOGO_RIGHT                       1012
#define IDC_LOGO_DOWN                        1013
#define IDC_LOGO_LEFT                        1014
#define IDC_LOGO_X                           1015
#define IDC_LOGO_Y_LOWER                     1016
#define IDC_LOGO_X_LEFT                      1017
#define IDC_LOGO_RESET                       1036
#define IDC_LOGO_STEP                        1074

// Backup and restore dialog.
#define IDD_BACKUP                           183
// The backup dialog's buttons are 1008, 1042 and 1043, and its progress bar is 1071.
#define IDC_BACKUP_MAKE                      1008
#define IDC_BACKUP_RESTORE                   1042
#define IDC_BACKUP_DELETE                    1043
#define IDC_BACKUP_PROGRESS                  1071

// Notes dialog.
#define IDD_NOTES                            211
// The notes pages are 1008, 1036 and 1037, and their captions are 1014, 1021 and 1022; the two
// lists don't run in parallel.
#define IDC_NOTES_PAGE_1                     1008
#define IDC_NOTES_TEXT                       1011
#define IDC_NOTES_CAPTION_1                  1014
#define IDC_NOTES_CAPTION_2                  1021
#define IDC_NOTES_CAPTION_3                  1022
#define IDC_NOTES_TITLE                      1023
#define IDC_NOTES_PAGE_2                     1036
#define IDC_NOTES_PAGE_3                     1037
#define IDC_NOTES_PRINT                      1042
#define IDC_NOTES_RENAME                     1043
#define IDC_NOTES_CLEAR                      1044
#define IDC_NOTES_SAVE_CAPTIONS              1045

// Commands of the main view.
#define ID_CMD_666                           666
#define ID_VIEW_NO_EFFECT                    1008
// Commands lie at 32768 and above, the range MFC keeps for command ids. ID_CMD_666 and
// ID_VIEW_NO_EFFECT fall outside it.
#define ID_TAKE_OVER_DATA                    32772
#define ID_INVOICE_NUMBER_DLG                32775
#define ID_LAYOUT_DLG                        32776
// An alias has its own value (32779 versus 32772), so each id needs its own handler entry.
#define ID_TAKE_OVER_DATA_ALIAS              32779
#define ID_LAYOUT_DLG_AND_TAKE_OVER          32780
#define ID_SECOND_COUNTER_DLG                32781
#define ID_SOUND_DLG                         32782
#define ID_CHANGE_DATE                       32783
#define ID_CALENDAR_DLG                      32785
#define ID_CALCULATOR                        32786
// The five form commands are consecutive, 32788 to 32792, in the same order as in the menu and on
// the tool bar.
#define ID_FORM_INVOICE                      32788
#define ID_FORM_PAYMENT_REMINDER             32789
#define ID_FORM_FIRST_DUNNING                32790
#define ID_FORM_SECOND_DUNNING               32791
#define ID_FORM_LAST_DUNNING                 32792
#define ID_REMINDER_DLG                      32799
#define ID_REMINDER_DLG_ALIAS                32800
#define ID_NEW_INVOICE                       32804
#define ID_INVOICE_MANAGER_DLG               32806
// This is used by the tool bar only; the menu has no such entry.
#define ID_COPIES_DLG                        32822
#define ID_LOGO_POSITION_DLG                 32824
#define ID_MANUAL_ENTRY                      32826
#define ID_PRODUCT_LIST                      32827
#define ID_BACKUP_DLG                        32830
#define ID_SHOW_PAGE_1                       32832
#define ID_SHOW_PAGE_2                       32833
#define ID_NOTES_DLG                         32837
#define ID_HELP_OPEN                         32838
// The ids 32839 to 32841 follow ID_HELP_OPEN and are not used by the menu, the tool bar or the
// string table.
#define ID_CTX_NEW_INVOICE                   32839
#define ID_CTX_MANUAL_ENTRY                  32840
#define ID_CTX_PRODUCT_LIST                  32841

// Invoice-number dialog, its raised-number picture and the new-invoice notice.
#define IDD_INVOICE_NUMBER                   131
#define IDD_INVOICE_NUMBER_RAISED            135
#define IDD_NEW_INVOICE_NOTICE               160
// The two number sets are split: 1006, 1014, 1042 and 1043 for one, and 1007, 1011, 1012, 1021,
// 1036 and 1037 for the other.
#define IDC_LAST_NUMBER                      1006
#define IDC_SPIN_LAST_NUMBER_2               1007
#define IDC_NUMBER_BUTTON_1                  1008
#define IDC_LAST_NUMBER_2                    1011
#define IDC_SPIN_NEXT_NUMBER_2               1012
#define IDC_NEXT_NUMBER                      1014
#define IDC_NEXT_NUMBER_2                    1021
#define IDC_BASE_NUMBER                      1022
#define IDC_LOWER_LAST_NUMBER_2              1036
#define IDC_RAISE_LAST_NUMBER_2              1037
#define IDC_NUMBER_STATIC                    1039
#define IDC_LOWER_LAST_NUMBER                1042
#define IDC_RAISE_LAST_NUMBER                1043
#define IDC_USE_BASE_NUMBER                  1058

// Welcome box and update notice.
#define IDD_WELCOME                          136
#define IDD_PROGRAM_UPDATE                   216
// 1008 here is the button that opens the update page, in its own dialog.
#define IDC_WELCOME_EDIT                     1011
#define IDC_WELCOME_VERSION                  1109
#define IDC_WELCOME_SEARCH_BITMAP            1110
#define IDC_WELCOME_PICTURE                  1111
#define IDC_WELCOME_SEARCH_TEXT              1112
#define IDC_WELCOME_FRAME                    1116
#define IDC_OPEN_UPDATE_PAGE                 1008

// Product lists ("Produktliste...").
#define IDD_PRODUCT_LIST                     182
#define IDC_PRODUCT_PICK                     1008
#define IDC_PRODUCT_LINE_1                   1011
#define IDC_PRODUCT_UNIT                     1013
#define IDC_PRODUCT_LINE_2                   1014
#define IDC_PRODUCT_LIST_CAPTION_1           1021
#define IDC_PRODUCT_PRICE                    1022
#define IDC_PRODUCT_SHORT_NOTE               1023
#define IDC_PRODUCT_LIST_CAPTION_2           1024
#define IDC_PRODUCT_LIST_CAPTION_3           1025
#define IDC_PRODUCT_LIST_CAPTION_4           1026
#define IDC_PRODUCT_LIST_CAPTION_5           1027
// The list ids are not in list order: list 1 is 1036, list 2 is 1040, and lists 3 to 5 are 1037 to
// 1039.
#define IDC_PRODUCT_LIST_1                   1036
#define IDC_PRODUCT_LIST_3                   1037
#define IDC_PRODUCT_LIST_4                   1038
#define IDC_PRODUCT_LIST_5                   1039
#define IDC_PRODUCT_LIST_2                   1040
#define IDC_PRODUCT_INSERT_ROW               1042
#define IDC_PRODUCT_DELETE_ROW               1043
#define IDC_PRODUCT_EDIT_ROW                 1044
#define IDC_PRODUCT_ROWS                     1052
#define IDC_PRODUCT_PRINT                    1058
#define IDC_PRODUCT_CLEAR_INPUTS             1059
#define IDC_PRODUCT_CLEAR_LIST               1060
#define IDC_PRODUCT_EDIT_CAPTIONS            1061
#define IDC_PRODUCT_TAKE_CAPTIONS            1062
// Invoice management ("Rechnungen - Verwalten..."): the six lists, their move buttons, open,
// delete and back.
#define IDD_INVOICE_MANAGER                  158
// The six lists run 1052 to 1057, but the move buttons don't follow: open 1037, paid 1036,
// reminder 1042, first dunning 1043, second 1058, last 1059.
#define IDC_LIST_OPEN                        1052
#define IDC_LIST_PAID                        1053
#define IDC_LIST_REMINDER                    1054
#define IDC_LIST_DUNNING_1                   1055
#define IDC_LIST_DUNNING_2                   1056
#define IDC_LIST_LAST_DUNNING                1057
#define IDC_MOVE_TO_OPEN                     1037
#define IDC_MOVE_TO_PAID                     1036
#define IDC_MOVE_TO_REMINDER                 1042
#define IDC_MOVE_TO_DUNNING_1                1043
#define IDC_MOVE_TO_DUNNING_2                1058
#define IDC_MOVE_TO_LAST_DUNNING             1059
#define IDC_BACK_TO_INVOICE_PAGE             1008
#define IDC_DELETE_INVOICE                   1063
#define IDC_DELETE_PAID_INVOICES             1060
#define IDC_DELETE_ALL_INVOICES              1061

// Reminder dialog ("Zahlungserinnerung u. Mahnungen...").
#define IDD_REMINDER                         153
// The address fields run 1025 to 1027; the invoice number 1024 and the amounts 1014, 1021 to 1023
// sit below them.
#define IDC_REMINDER_NAME                    1025
#define IDC_REMINDER_STREET                  1026
#define IDC_REMINDER_TOWN                    1027
#define IDC_REMINDER_INVOICE_NUMBER          1024
#define IDC_REMINDER_OPEN_AMOUNT             1014
#define IDC_REMINDER_FEES                    1021
#define IDC_REMINDER_INTEREST                1022
#define IDC_REMINDER_TOTAL                   1023
#define IDC_REMINDER_DUE_DATE                1047
