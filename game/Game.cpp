// The game library; its classes live in the folders beside this file.
