// The row and cell operations of the table windows: a field view hands its item and cell to one
// of these when the page sends it CMD_INSERT_ROW, CMD_DELETE_ROW, CMD_INSERT_OBJECT or
// CMD_DELETE_OBJECT. Each ends by setting the changed-data flag.
#pragma once

class FI_ITEM;

// Inserts an empty row below the cell's row.
void InsertArrayRow(FI_ITEM* item, int cell);
// Deletes the cell's row.
void DeleteArrayRow(FI_ITEM* item, int cell);
// Inserts a cell after the cell, in its row.
void InsertArrayObject(FI_ITEM* item, int cell);
// Deletes the cell from its row.
void DeleteArrayObject(FI_ITEM* item, int cell);
