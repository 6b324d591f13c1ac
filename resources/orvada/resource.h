// Resource ids of Orvada.
#pragma once

// Menu, accelerators and the frame icon.
#define IDR_MAINFRAME                        128

// Group titles and field labels of the record form.
#define IDB_CUSTOMER_DATA_TITLE              130
#define IDB_CUSTOMER_SEARCH_TITLE            131
#define IDB_NAME_LABEL                       132
#define IDB_FIRST_NAME_LABEL                 133
#define IDB_STREET_LABEL                     134
#define IDB_TOWN_LABEL                       135
#define IDB_TELEPHONE_LABEL                  136
#define IDB_FAX_LABEL                        137
#define IDB_EMAIL_LABEL                      138

// Status pictures of the record group.
#define IDB_STATUS_NEW_SAVED                 139
#define IDB_STATUS_CHANGED_SAVED             140
#define IDB_STATUS_DELETED                   142
#define IDB_STATUS_BLANK                     143

// Result pictures of the search group.
#define IDB_SEARCH_RUNNING                   144
#define IDB_SEARCH_BLANK                     145
#define IDB_SEARCH_NOTHING_FOUND             146
#define IDB_SEARCH_FOUND                     148

// The form's one-colour background.
#define IDB_FORM_BACKGROUND                  147

// Button icons.
#define IDI_HAND_OVER                        149
#define IDI_LEAVE                            150

// Dialog templates.
#define IDD_ABOUTBOX                         100
#define IDD_ORVADA_FORM                      101

// Strings.
#define IDP_OLE_INIT_FAILED                  100

// The frame's one menu item; it has no handler.
#define ID_EMPTY_MENU_ITEM                   32772

// Controls of the record form.
#define IDC_HAND_OVER_ADDRESS                1000
#define IDC_CANCEL_HAND_OVER                 1001
#define IDC_CUSTOMER_LAST_NAME               1002
#define IDC_CUSTOMER_FIRST_NAME              1003
#define IDC_CUSTOMER_STREET                  1004
#define IDC_CUSTOMER_TOWN                    1005
#define IDC_CUSTOMER_PHONE                   1006
#define IDC_UNUSED_EDIT1                     1007
#define IDC_UNUSED_EDIT2                     1008
#define IDC_SEARCH_NAME                      1009
#define IDC_SEARCH_FIRST_NAME                1010
#define IDC_SEARCH_PHONE                     1011
#define IDC_INSERT_CUSTOMER                  1012
#define IDC_DELETE_CUSTOMER                  1013
#define IDC_SAVE_CUSTOMER                    1014
#define IDC_SEARCH_NAME_FIRST_NAME           1015
#define IDC_SEARCH_NAME_FIRST_NAME_PHONE     1016
#define IDC_CUSTOMER_FAX                     1017
#define IDC_CUSTOMER_EMAIL                   1018
#define IDC_FIRST_RECORD                     1019
#define IDC_NEXT_RECORD                      1020
#define IDC_PREV_RECORD                      1021
#define IDC_LAST_RECORD                      1022
#define IDC_CUSTOMER_NUMBER                  1023
#define IDC_NEW_CUSTOMER                     1024
#define IDC_UNUSED_EDIT3                     1025
#define IDC_UNUSED_STATIC                    1026
#define IDC_CLEAR_SEARCH                     1027
#define IDC_STATUS_PICTURE                   1029
#define IDC_SEARCH_PICTURE                   1030
#define IDC_SEARCH_NAME_LABEL                1031
#define IDC_RECORD_GROUP                     1032
#define IDC_SEARCH_GROUP                     1033
#define IDC_RECORD_TITLE                     1034
#define IDC_SEARCH_TITLE                     1035
#define IDC_NAME_LABEL                       1036
#define IDC_FIRST_NAME_LABEL                 1037
#define IDC_STREET_LABEL                     1038
#define IDC_TOWN_LABEL                       1039
#define IDC_PHONE_LABEL                      1040
#define IDC_FAX_LABEL                        1041
#define IDC_EMAIL_LABEL                      1042
#define IDC_SEARCH_FIRST_NAME_LABEL          1043
#define IDC_SEARCH_PHONE_LABEL               1044
#define IDC_TAKE_SEARCH_INTO_FORM            1045
