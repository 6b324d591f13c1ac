// Resource ids of Rozora.
#pragma once

// Dialog templates.
#define IDD_ABOUTBOX                         100
#define IDD_ROZORA_DIALOG                    102

// The system menu's item that opens the about box, and its text.
#define IDM_ABOUTBOX                         0x0010
#define IDS_ABOUTBOX                         101

// The program icon of the window and the about box.
#define IDR_MAINFRAME                        128
