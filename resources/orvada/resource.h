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
