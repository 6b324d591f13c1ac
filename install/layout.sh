#!/usr/bin/env bash
# Lays the installed skeleton out under a drive root: layout.sh <skeleton folder> <drive root>.
# The program's own files are replaced every time; the user's data are only added where missing.
set -euo pipefail
skeleton="$1"
root="$2"
install_folder="$root/Users/Public/QUENTARO/Zentavo"
data_folder="$install_folder/Data"
mkdir -p "$data_folder/RechnungenVerwalten" "$install_folder/RechnungenVerwalten"

own_files=(Version.dat BLEEP3.wav BUTTONS1.wav)
for name in "${own_files[@]}"; do
  cp -f "$skeleton/Data/$name" "$data_folder/$name"
done
cp -f "$skeleton/Install/Hilfe.chm" "$install_folder/Hilfe.chm"
rm -rf "$install_folder/RechnungenVerwalten"
cp -R "$skeleton/Install/RechnungenVerwalten" "$install_folder/RechnungenVerwalten"

# Settings, lists, records, the database and the logo belong to the user.
cp -Rn "$skeleton/Data/." "$data_folder/"
cp -n "$skeleton/Install/SicherungZentavo.dat" "$install_folder/SicherungZentavo.dat"
