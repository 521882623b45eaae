// placeholder translation unit until the first core module lands
